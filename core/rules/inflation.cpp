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

PressureAdvice pressureFor(const TyreMarking &original, const TyreMarking &replacement, double placardBar)
{
    PressureAdvice advice;
    advice.placard = placardBar;
    const std::optional<double> carried = loadAtPressure(original, placardBar);
    if (!carried) {
        advice.unknown = missing(original);
        advice.unknownIsOriginal = true;
        return advice;
    }
    const std::optional<double> reference = referencePressure(replacement);
    const std::optional<double> strongest = loadAtPressure(replacement, reference.value_or(standardReferenceBar));
    if (!reference || !strongest) {
        advice.unknown = missing(replacement);
        return advice;
    }
    advice.originalLoad = *carried;
    const double top = *reference;
    const double full = *strongest;
    // The inverse of the law, then up to the next tenth: the load is then
    // carried, never short of it. The margin absorbs the binary error of
    // a pressure that is already a whole tenth.
    const double exact = top * std::pow(*carried / full, 1.0 / loadPressureExponent);
    const double tenths = std::ceil(exact * 10.0 - 1e-9) / 10.0;
    if (tenths > top + 1e-9) {
        advice.outcome = PressureAdvice::Outcome::TooWeak;
        advice.pressure = top;
        advice.replacementLoad = full;
        return advice;
    }
    advice.outcome = PressureAdvice::Outcome::Pressure;
    advice.pressure = std::max(tenths, placardBar);
    advice.replacementLoad = full * std::pow(std::min(advice.pressure, top) / top, loadPressureExponent);
    return advice;
}

std::string pressureUnknownText(const PressureAdvice &advice, std::string_view decimalSeparator)
{
    const std::string which = tyreName(advice.unknownIsOriginal ? LeftColumn : RightColumn);
    switch (advice.unknown) {
    case PressureAdvice::Unknown::None:
        break;
    case PressureAdvice::Unknown::LightTruck:
        return "le " + which + " est un pneu d’utilitaire (C, LT ou jante de "
            + lightTruckWheelSizesText(decimalSeparator, "ou")
            + "), dont la pression de référence dépend de la dimension : voyez le tableau de son fabricant";
    case PressureAdvice::Unknown::American:
        return "le " + which
            + " est de la série américaine P, qui suit d’autres tables : voyez le tableau de son "
              "fabricant";
    case PressureAdvice::Unknown::NoLoadIndex:
        return "l’indice de charge du " + which + " n’est pas donné";
    }
    return {};
}

std::string barText(double bar, std::string_view separator)
{
    // To the hundredth, as typed; trailing zeros dropped.
    return generalText(std::round(bar * 100.0) / 100.0, separator) + " bar";
}

} // namespace tyrecompare
