// SPDX-License-Identifier: GPL-3.0-or-later
#include "inflation.h"

#include "comparison.h"
#include "equivalence_rule.h"
#include "number_text.h"
#include "terms.h"

#include <cmath>

namespace tyrecompare {

std::optional<double> referencePressure(const TyreMarking &tyre)
{
    if (lightTruckSignOf(tyre) != LightTruckSign::None || tyre.passengerPrefix)
        return std::nullopt;
    return tyre.extraLoad ? reinforcedReferenceBar : standardReferenceBar;
}

std::optional<double> loadAtPressure(const TyreMarking &tyre, double bar)
{
    const std::optional<double> reference = referencePressure(tyre);
    if (!reference || !tyre.loadIndex)
        return std::nullopt;
    const std::optional<double> load = loadKilograms(*tyre.loadIndex);
    if (!load)
        return std::nullopt;
    return *load * std::pow(std::min(bar, *reference) / *reference, loadPressureExponent);
}

namespace {

PressureAdvice::Unknown missing(const TyreMarking &tyre)
{
    if (lightTruckSignOf(tyre) != LightTruckSign::None)
        return PressureAdvice::Unknown::LightTruck;
    if (tyre.passengerPrefix)
        return PressureAdvice::Unknown::American;
    return PressureAdvice::Unknown::NoLoadIndex;
}

} // namespace

std::optional<double> tableLoad(const TyreMarking &tyre, double bar)
{
    const std::optional<double> load = loadAtPressure(tyre, bar);
    if (!load)
        return std::nullopt;
    return std::floor(*load / tableLoadStep + 0.5) * tableLoadStep;
}

PressureAdvice pressureFor(const TyreMarking &original, const TyreMarking &replacement, double placardBar)
{
    PressureAdvice advice;
    advice.placard = placardBar;
    const std::optional<double> carried = tableLoad(original, placardBar);
    if (!carried) {
        advice.unknown = missing(original);
        advice.unknownIsOriginal = true;
        return advice;
    }
    const std::optional<double> reference = referencePressure(replacement);
    if (!reference || !tableLoad(replacement, *reference)) {
        advice.unknown = missing(replacement);
        return advice;
    }
    advice.originalLoad = *carried;
    const double top = *reference;
    const auto carries = [&](double bar) { return *tableLoad(replacement, bar) >= *carried; };
    // The placard as typed when it is enough: a fitter reads no other column.
    if (carries(placardBar)) {
        advice.outcome = PressureAdvice::Outcome::Pressure;
        advice.pressure = placardBar;
        advice.replacementLoad = *tableLoad(replacement, placardBar);
        return advice;
    }
    // Then the table's columns, from the first tenth above the placard to
    // the reference; the margin keeps a whole tenth typed as such.
    for (int tenths = static_cast<int>(std::floor(placardBar * 10.0 + 1e-9)) + 1; tenths <= std::lround(top * 10.0);
         ++tenths) {
        if (carries(tenths / 10.0)) {
            advice.outcome = PressureAdvice::Outcome::Pressure;
            advice.pressure = tenths / 10.0;
            advice.replacementLoad = *tableLoad(replacement, advice.pressure);
            return advice;
        }
    }
    advice.outcome = PressureAdvice::Outcome::TooWeak;
    advice.pressure = top;
    advice.replacementLoad = *tableLoad(replacement, top);
    return advice;
}

std::string pressureUnknownText(
    const PressureAdvice &advice, std::string_view decimalSeparator, const TyreNames &replacementNames)
{
    const TyreNames which = advice.unknownIsOriginal ? tyreNames(LeftColumn) : replacementNames;
    switch (advice.unknown) {
    case PressureAdvice::Unknown::None:
        break;
    case PressureAdvice::Unknown::LightTruck:
        return which.the + " est un pneu d’utilitaire (C, LT ou jante de "
            + lightTruckWheelSizesText(decimalSeparator, "ou")
            + "), dont la pression de référence dépend de la dimension : voyez le tableau de son fabricant";
    case PressureAdvice::Unknown::American:
        return which.the
            + " est de la série américaine P, qui suit d’autres tables : voyez le tableau de son "
              "fabricant";
    case PressureAdvice::Unknown::NoLoadIndex:
        return "l’indice de charge " + which.ofThe + " n’est pas donné";
    }
    return {};
}

namespace {

long hundredths(double bar)
{
    return std::lround(bar * 100.0);
}

} // namespace

int barDecimals(std::initializer_list<double> bars)
{
    for (const double bar : bars)
        if (hundredths(bar) % 10 != 0)
            return 2;
    return 1;
}

std::string barText(double bar, std::string_view separator, int decimals, std::string_view space)
{
    // To the hundredth, as typed.
    const long value = hundredths(bar);
    std::string text = std::to_string(value / 100) + std::string(separator) + std::to_string(value / 10 % 10);
    if (decimals >= 2 || value % 10 != 0)
        text += std::to_string(value % 10);
    return text + std::string(space) + "bar";
}

} // namespace tyrecompare
