// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheel_fit.h"

#include "equivalence_rule.h"
#include "number_text.h"
#include "reader_text.h"
#include "tyre_marking.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tyrecompare {

namespace {

constexpr std::string_view wheelForm
    = "une jante s’écrit largeur J x diamètre ET déport, comme « 7Jx17 ET45 », « 7,5J x 17 ET45 », « 7½Jx17 ET45 » "
      "ou, le diamètre d’abord, « 17x7.5J ET45 », suivie au besoin du perçage, goujons et diamètre de leur cercle, « "
      "5x112 »";

// Flange contours stamped on car and van wheels; the two-letter ones are
// tried first so that "JJ" is not read as "J" and a stray "J".
constexpr std::array<std::string_view, 6> flanges = {"JJ", "JK", "J", "K", "B", "P"};

constexpr int lowestWidthHalfInches = 6; // 3 inches
constexpr int highestWidthHalfInches = 28; // 14 inches
constexpr int largestOffset = 150; // mm either way
// What is read as a bolt pattern: bounds on what people type, wide enough
// for car and van wheels, not a statement about any wheel.
constexpr int fewestStuds = 3;
constexpr int mostStuds = 10;
constexpr int smallestBoltCircle = 80;
constexpr int largestBoltCircle = 335;

constexpr std::string_view oneHalf = "\xC2\xBD"; // ½

class WheelReader
{
public:
    explicit WheelReader(std::string_view text)
        : m_text(text)
    { }

    WheelReading read()
    {
        if (characterCount(m_text) > maxWheelLength)
            return fail(
                "La jante est trop longue à écrire : " + std::to_string(maxWheelLength) + " caractères au plus.");
        if (withoutLeadingSpaces(m_text).empty())
            return fail("La jante n’est pas écrite ; " + std::string(wheelForm) + ".");
        if (!readSize() || !readOffset() || !readBolts())
            return fail(std::move(m_error));
        return {m_wheel, {}};
    }

private:
    static WheelReading fail(std::string error) { return {std::nullopt, std::move(error)}; }

    bool error(std::size_t at, std::string_view what)
    {
        skipSpaces(m_text, at);
        if (at >= m_text.size()) {
            const std::string_view begun = trimmedSpaces(m_text);
            m_error = "La jante " + quoted(begun) + " est incomplète ; " + std::string(wheelForm) + ".";
        } else {
            m_error = quoted(tokenAt(m_text, at)) + std::string(what);
        }
        return false;
    }

    bool notUnderstood(std::size_t at) { return error(at, " n’est pas compris ; " + std::string(wheelForm) + "."); }

    // Whole or half inches: "7", "7.5", "7,5", "7.0", "7½", "7 1/2".
    std::optional<int> halfInches(std::size_t &at)
    {
        const DigitRun whole = digitsAt(m_text, at);
        if (whole.digits == 0 || whole.digits > 2)
            return std::nullopt;
        int half = whole.value * 2;
        if (at < m_text.size() && (m_text[at] == '.' || m_text[at] == ',')) {
            ++at;
            if (at >= m_text.size() || (m_text[at] != '0' && m_text[at] != '5'))
                return std::nullopt;
            half += m_text[at] == '5' ? 1 : 0;
            ++at;
        } else if (m_text.substr(at, oneHalf.size()) == oneHalf) {
            at += oneHalf.size();
            ++half;
        } else {
            // "7 1/2": the fraction apart.
            std::size_t fraction = at;
            skipSpaces(m_text, fraction);
            if (fraction > at && m_text.substr(fraction, 3) == "1/2") {
                at = fraction + 3;
                ++half;
            }
        }
        return half;
    }

    // A flange's letters, when written.
    std::string flange()
    {
        skipSpaces(m_text, m_at);
        for (std::string_view letters : flanges) {
            if (equalsIgnoringCase(m_text.substr(m_at, letters.size()), letters)) {
                m_at += letters.size();
                return std::string(letters);
            }
        }
        return {};
    }

    bool times(std::size_t &at)
    {
        skipSpaces(m_text, at);
        if (at < m_text.size() && (m_text[at] == 'x' || m_text[at] == 'X' || m_text[at] == '*')) {
            ++at;
            return true;
        }
        if (m_text.substr(at, 2) == "\xC3\x97") { // ×
            at += 2;
            return true;
        }
        return false;
    }

    // Width and diameter, either first: the one the flange follows is the
    // width; without a flange, the larger is the diameter, as no car wheel
    // is wider than it is tall.
    bool readSize()
    {
        skipSpaces(m_text, m_at);
        const std::size_t firstStart = m_at;
        const std::optional<int> first = halfInches(m_at);
        if (!first)
            return error(
                firstStart, " n’est pas une largeur de jante ; " + widthRange() + " ; " + std::string(wheelForm) + ".");
        const std::string firstFlange = flange();
        const std::size_t cross = m_at;
        if (!times(m_at))
            return notUnderstood(cross);
        skipSpaces(m_text, m_at);
        const std::size_t secondStart = m_at;
        const std::optional<int> second = halfInches(m_at);
        if (!second)
            return error(secondStart, " n’est pas compris ; " + std::string(wheelForm) + ".");
        const std::string secondFlange = flange();
        if (!firstFlange.empty() && !secondFlange.empty())
            return error(secondStart, " : la lettre du rebord ne s’écrit qu’une fois, après la largeur.");
        bool widthFirst = !firstFlange.empty() || (secondFlange.empty() && *first < *second);
        if (firstFlange.empty() && secondFlange.empty() && *first == *second)
            return error(firstStart,
                " : la largeur et le diamètre ne se distinguent pas ; écrivez la lettre du rebord après la largeur, "
                "comme « 7Jx17 ET45 ».");
        const int width = widthFirst ? *first : *second;
        const int diameter = widthFirst ? *second : *first;
        const std::size_t widthStart = widthFirst ? firstStart : secondStart;
        const std::size_t diameterStart = widthFirst ? secondStart : firstStart;
        if (width < lowestWidthHalfInches || width > highestWidthHalfInches)
            return error(
                widthStart, " n’est pas une largeur de jante ; " + widthRange() + ", comme « 7J » ou « 7,5J ».");
        if (diameter < lowestRimInches * 2 || diameter > highestRimInches * 2
            || (diameter % 2 != 0 && !isLightTruckWheelSize(RimSize::ofHalfInches(diameter).inches())))
            return error(diameterStart,
                " n’est pas un diamètre de jante ; il va de " + std::to_string(lowestRimInches) + " à "
                    + inchesText(highestRimInches, ",") + ", et en demi-pouces seulement "
                    + lightTruckWheelSizesText(",") + ", comme « x17 » ou « x17,5 ».");
        m_wheel.widthHalfInches = width;
        m_wheel.flange = firstFlange.empty() ? secondFlange : firstFlange;
        m_wheel.diameterTenths = RimSize::ofHalfInches(diameter).tenths;
        // The hump mark some wheels carry after the diameter says nothing
        // the fit needs.
        std::size_t hump = m_at;
        skipSpaces(m_text, hump);
        if (equalsIgnoringCase(m_text.substr(hump, 2), "H2"))
            m_at = hump + 2;
        return true;
    }

    static std::string widthRange()
    {
        // The messages keep to the French comma, as their examples do.
        return "les jantes vont de " + rimSizeFigure(RimSize::ofHalfInches(lowestWidthHalfInches), ",") + " à "
            + inchesText(RimSize::ofHalfInches(highestWidthHalfInches), ",") + " de demi-pouce en demi-pouce";
    }

    bool readOffset()
    {
        skipSpaces(m_text, m_at);
        const std::size_t start = m_at;
        if (m_at >= m_text.size())
            return error(m_at, "");
        if (!equalsIgnoringCase(m_text.substr(m_at, 2), "ET"))
            return notUnderstood(start);
        m_at += 2;
        skipSpaces(m_text, m_at);
        int sign = 1;
        if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+')) {
            sign = m_text[m_at] == '-' ? -1 : 1;
            ++m_at;
        } else if (m_text.substr(m_at, 3) == "−") {
            sign = -1;
            m_at += 3;
        }
        const DigitRun offset = digitsAt(m_text, m_at);
        if (offset.digits == 0 || offset.digits > 3 || offset.value > largestOffset)
            return error(start,
                " n’est pas un déport ; il s’écrit ET suivi de millimètres, de -" + std::to_string(largestOffset)
                    + " à " + std::to_string(largestOffset) + ", comme « ET45 », « ET0 » ou « ET-10 ».");
        m_wheel.offsetMillimetres = sign * offset.value;
        return true;
    }

    // "5x112", "5/112", "5 x 114.3": the studs and their circle, in mm.
    bool readBolts()
    {
        skipSpaces(m_text, m_at);
        if (m_at >= m_text.size())
            return true;
        const std::size_t start = m_at;
        const DigitRun studs = digitsAt(m_text, m_at);
        std::size_t cross = m_at;
        const bool apart = cross < m_text.size() && m_text[cross] == '/' ? (++cross, true) : times(cross);
        if (studs.digits == 0 || !apart)
            return notUnderstood(start);
        m_at = cross;
        skipSpaces(m_text, m_at);
        const DigitRun circle = digitsAt(m_text, m_at);
        int tenths = circle.value * 10;
        if (m_at < m_text.size() && (m_text[m_at] == '.' || m_text[m_at] == ',') && m_at + 1 < m_text.size()
            && isAsciiDigit(m_text[m_at + 1])) {
            tenths += m_text[m_at + 1] - '0';
            m_at += 2;
        }
        if (studs.digits > 2 || studs.value < fewestStuds || studs.value > mostStuds || circle.digits == 0
            || circle.digits > 3 || circle.value < smallestBoltCircle || circle.value > largestBoltCircle
            || !atTokenEnd(m_text, m_at))
            return error(start,
                " n’est pas compris comme un perçage ; il s’écrit comme « 5x112 » ou « 4x100 », "
                "de "
                    + std::to_string(fewestStuds) + " à " + std::to_string(mostStuds) + " goujons sur un cercle de "
                    + std::to_string(smallestBoltCircle) + " à " + std::to_string(largestBoltCircle) + " mm.");
        m_wheel.bolts = BoltPattern{studs.value, tenths};
        skipSpaces(m_text, m_at);
        if (m_at < m_text.size())
            return notUnderstood(m_at);
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    Wheel m_wheel;
    std::string m_error;
};

// ETRTO-style coefficients of the section width by series. They give the
// measuring rims Tire Rack publishes for twelve sizes
// (tirerack.com/tires/tiretech/techpage.jsp?techid=199: 175/75 R14 5.0,
// 195/75 R15 5.5, 215/75 R15 6.0, 235/75 R15 6.5, and 225 mm from the 75 to
// the 40 series: 6.0, 6.5, 6.5, 6.5, 7.0, 7.0, 7.5, 8.0 inches) and 6.5
// inches for 205/55 R16.
double measuringCoefficient(int ratio)
{
    if (ratio >= 75)
        return 0.70;
    if (ratio >= 60)
        return 0.75;
    if (ratio >= 50)
        return 0.80;
    if (ratio >= 45)
        return 0.85;
    return 0.90;
}

} // namespace

std::string wheelFormsText()
{
    return std::string(wheelForm);
}

WheelReading readWheel(std::string_view text)
{
    return WheelReader(text).read();
}

RimRange rimRangeFor(int sectionWidth, int ratio)
{
    RimRange range;
    const double inches = measuringCoefficient(ratio) * sectionWidth / millimetresPerInch;
    range.measuringHalfInches = std::max(1, static_cast<int>(std::lround(inches * 2.0)));
    range.lowestHalfInches = std::max(1, range.measuringHalfInches - approvedHalfInchesBelow);
    range.highestHalfInches = range.measuringHalfInches + approvedHalfInchesAbove;
    return range;
}

double sectionWidthOnRim(int sectionWidth, int ratio, int rimHalfInches)
{
    const int measuring = rimRangeFor(sectionWidth, ratio).measuringHalfInches;
    return sectionWidth + 0.4 * (rimHalfInches - measuring) * millimetresPerInch / 2.0;
}

bool sameDiameter(const Wheel &wheel, const SizeDesignation &tyre)
{
    return wheel.diameterTenths == tyre.wheelSizeTenths;
}

std::string diameterMismatchText(const Wheel &wheel, const SizeDesignation &tyre, std::string_view separator)
{
    return "Une jante de " + inchesText(RimSize{wheel.diameterTenths}, separator) + " ne reçoit pas un pneu de "
        + inchesText(RimSize{tyre.wheelSizeTenths}, separator) + " : le diamètre de la jante doit être celui du pneu.";
}

WheelSection wheelSection(const WheelAndTyre &wheel, double spacerMillimetres, double tyreDiameter)
{
    const Wheel &rim = wheel.wheel;
    const double centre = spacerMillimetres - rim.offsetMillimetres;
    const double halfRim = rim.widthMillimetres() / 2.0;
    const double halfTyre = sectionWidthOnRim(wheel.tyre.width, wheel.tyre.ratio, rim.widthHalfInches) / 2.0;
    return {spacerMillimetres, centre - halfRim, centre + halfRim, rim.diameterTenths * millimetresPerInch / 20.0,
        centre - halfTyre, centre + halfTyre, tyreDiameter / 2.0};
}

EdgeMoves edgeMoves(const WheelAndTyre &original, const WheelAndTyre &replacement, double spacerMillimetres)
{
    const WheelSection from = wheelSection(original);
    const WheelSection to = wheelSection(replacement, spacerMillimetres);
    EdgeMoves moves;
    moves.rimOuter = to.rimOuter - from.rimOuter;
    moves.rimInner = from.rimInner - to.rimInner;
    moves.tyreOuter = to.tyreOuter - from.tyreOuter;
    moves.tyreInner = from.tyreInner - to.tyreInner;
    // Both wheels of the axle move their centre planes.
    moves.track = (to.rimOuter + to.rimInner) - (from.rimOuter + from.rimInner);
    return moves;
}

namespace {

std::string tenths(int value)
{
    return std::string(formatGeneral(static_cast<float>(value) / 10.0f, "."));
}

} // namespace

std::string boltText(const BoltPattern &bolts)
{
    return std::to_string(bolts.studs) + "x" + tenths(bolts.circleTenths);
}

std::string wheelText(const Wheel &wheel)
{
    std::string text = rimSizeFigure(RimSize::ofHalfInches(wheel.widthHalfInches), ".");
    text.append(wheel.flange).append("x").append(rimSizeFigure(RimSize{wheel.diameterTenths}, ".")).append(" ET");
    text.append(std::to_string(wheel.offsetMillimetres));
    if (wheel.bolts)
        text.append(" ").append(boltText(*wheel.bolts));
    return text;
}

} // namespace tyrecompare
