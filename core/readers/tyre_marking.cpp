// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_marking.h"

#include "light_truck.h"
#include "list_text.h"
#include "number_text.h"
#include "reader_text.h"
#include "terms.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tyrecompare {

namespace {

// Load per tyre for each load index from 0 to 150, in tenths of a kilogram
// (the lowest indices carry 46.2 kg, 47.5 kg...). They follow 45 kg x
// 10^(LI / 80), rounded to round numbers, within 2 %. Checked against:
//   0-119: boosttown.com/wheels_tyres/tyre_load_index.php; 50-111:
//     elmot24.pl/indeks-nosnosci/; 62-124: bfgoodrich.co.za/all-about-tyres;
//     71-110: passenger-car.riken.com/fr/give-advice/ and
//     barretire.com/Tires/tiresizes.htm.
//   Where they disagree the majority and the series agree: 53 is 206 kg
//     (boosttown and sotiriou-service.gr say 205, elmot24 and
//     helloauto.com 206, the series 206.5); boosttown's "62 165" is a typo
//     for 265, trailermedic.co.uk's "83 478" one for 487.
//   125-150 rest on the series alone and one tractor manual
//     (easymanua.ls, McCormick MTX: 142 = 2650 kg): no second table was found.
constexpr std::array<std::int32_t, maxLoadIndex + 1> loadTenthsOfKilogram = {
    450, 462, 475, 487, 500, 515, 530, 545, 560, 580, // 0-9
    600, 615, 630, 650, 670, 690, 710, 730, 750, 775, // 10-19
    800, 825, 850, 875, 900, 925, 950, 975, 1000, 1030, // 20-29
    1060, 1090, 1120, 1150, 1180, 1210, 1250, 1280, 1320, 1360, // 30-39
    1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, // 40-49
    1900, 1950, 2000, 2060, 2120, 2180, 2240, 2300, 2360, 2430, // 50-59
    2500, 2570, 2650, 2720, 2800, 2900, 3000, 3070, 3150, 3250, // 60-69
    3350, 3450, 3550, 3650, 3750, 3870, 4000, 4120, 4250, 4370, // 70-79
    4500, 4620, 4750, 4870, 5000, 5150, 5300, 5450, 5600, 5800, // 80-89
    6000, 6150, 6300, 6500, 6700, 6900, 7100, 7300, 7500, 7750, // 90-99
    8000, 8250, 8500, 8750, 9000, 9250, 9500, 9750, 10000, 10300, // 100-109
    10600, 10900, 11200, 11500, 11800, 12150, 12500, 12850, 13200, 13600, // 110-119
    14000, 14500, 15000, 15500, 16000, 16500, 17000, 17500, 18000, 18500, // 120-129
    19000, 19500, 20000, 20600, 21200, 21800, 22400, 23000, 23600, 24300, // 130-139
    25000, 25750, 26500, 27250, 28000, 29000, 30000, 30750, 31500, 32500, // 140-149
    33500, // 150
};

// Speed symbols of road tyres for cars and vans. The published tables
// (jaxtyres.com.au/knowledge/tyres/tyre-speed-rating, A1 to Y, and
// e-catalog.co.uk, F to Y; barretire.com and volvocars.com for Q to Y)
// agree on every letter. The symbols below J (A1 to G, 5 to 90 km/h) are
// for farm and works machines and are not read here, which also leaves "C"
// free to mean a light-truck tyre.
struct SpeedSymbol
{
    char symbol;
    int kmh;
};
constexpr std::array<SpeedSymbol, 15> speedSymbols = {{
    {'J', 100},
    {'K', 110},
    {'L', 120},
    {'M', 130},
    {'N', 140},
    {'P', 150},
    {'Q', 160},
    {'R', 170},
    {'S', 180},
    {'T', 190},
    {'U', 200},
    {'H', 210},
    {'V', 240},
    {'W', 270},
    {'Y', 300},
}};

// UN Regulation No. 30's load variation with speed for V, W and Y tyres:
// the load index holds up to 210, 240 and 270 km/h, then falls by steps of
// 10 km/h. Checked against myengineerings.com/tyre-load-capacity (V 91 % at
// 240, W 85 % at 270, straight lines between), bfgoodrich.co.za (the
// reductions start above 210, 240 and 270 km/h) and, for Y as well,
// reifensuchmaschine.at ("Tragfähigkeit bei hohen Geschwindigkeiten":
// 100 % up to 270 km/h, 95 % at 280, 90 % at 290, 85 % at 300) and
// rundumwissen.com, which cites ETRTO.
struct LoadStep
{
    int kmh;
    int percent;
};
struct LoadReduction
{
    char symbol;
    std::array<LoadStep, 4> steps;
};
constexpr std::array<LoadReduction, 3> loadReductions = {{
    {'V', {{{210, 100}, {220, 97}, {230, 94}, {240, 91}}}},
    {'W', {{{240, 100}, {250, 95}, {260, 90}, {270, 85}}}},
    {'Y', {{{270, 100}, {280, 95}, {290, 90}, {300, 85}}}},
}};

// ZR in the size means a tyre for more than 240 km/h. Followed by a service
// description, the speed is that of its symbol, which can only be V, W or
// Y; alone, it says "more than 240 km/h" and the tyre maker must be asked
// how much more (jaxtyres.com.au/knowledge/tyres/tyre-speed-rating;
// vask.org.nz quoting Tire Rack). A service description in brackets,
// "(Y)" or "(99Y)", is for more than 300 km/h and goes with ZR, which every
// tyre above 300 km/h must carry (the same two, and tire.yokohama.ca).
bool isZrSymbol(char symbol)
{
    return symbol == 'V' || symbol == 'W' || symbol == 'Y';
}

// As ISO 8601 counts them, which the DOT's weeks follow: 53 in a year that
// begins on a Thursday, or on a Wednesday in a leap year.
int weeksInYear(int year)
{
    using namespace std::chrono;
    const weekday first{sys_days{std::chrono::year{year} / January / 1}};
    const bool leap = std::chrono::year{year}.is_leap();
    return first == Thursday || (leap && first == Wednesday) ? 53 : 52;
}

constexpr int zrAloneKmh = 240;
constexpr int bracketedKmh = 300;

} // namespace

std::optional<double> loadKilograms(int loadIndex)
{
    if (loadIndex < 0 || loadIndex > maxLoadIndex)
        return std::nullopt;
    return loadTenthsOfKilogram[static_cast<std::size_t>(loadIndex)] / 10.0;
}

std::optional<int> speedSymbolKmh(char symbol)
{
    const char upper = asciiUpper(symbol);
    for (const SpeedSymbol &s : speedSymbols) {
        if (s.symbol == upper)
            return s.kmh;
    }
    return std::nullopt;
}

std::optional<double> loadPercentAtSpeed(char symbol, int kmh)
{
    const std::optional<int> rated = speedSymbolKmh(symbol);
    if (!rated || kmh < 0 || kmh > *rated)
        return std::nullopt;
    const char upper = asciiUpper(symbol);
    for (const LoadReduction &reduction : loadReductions) {
        if (reduction.symbol != upper)
            continue;
        if (kmh <= reduction.steps.front().kmh)
            return 100.0;
        for (std::size_t i = 1; i < reduction.steps.size(); ++i) {
            const LoadStep &from = reduction.steps[i - 1];
            const LoadStep &to = reduction.steps[i];
            if (kmh <= to.kmh) {
                return from.percent
                    + static_cast<double>(to.percent - from.percent) * (kmh - from.kmh) / (to.kmh - from.kmh);
            }
        }
    }
    return 100.0;
}

std::optional<double> loadAtSpeed(int loadIndex, char symbol, int kmh)
{
    const std::optional<double> kilograms = loadKilograms(loadIndex);
    const std::optional<double> percent = loadPercentAtSpeed(symbol, kmh);
    if (!kilograms || !percent)
        return std::nullopt;
    return *kilograms * *percent / 100.0;
}

std::string loadReductionSummary()
{
    std::string text = "Un pneu ";
    for (std::size_t i = 0; i < loadReductions.size(); ++i) {
        const LoadReduction &reduction = loadReductions[i];
        if (i > 0)
            text.append(" ; ");
        text.push_back(reduction.symbol);
        if (i == 0)
            text.append(" porte moins que son indice de charge");
        text.append(" au-dessus de ").append(std::to_string(reduction.steps.front().kmh)).append(" km/h, jusqu’à ");
        text.append(wholePercentText(reduction.steps.back().percent)).append(" à ");
        text.append(std::to_string(reduction.steps.back().kmh)).append(" km/h");
    }
    return text;
}

std::string loadReductionSymbols()
{
    std::string symbols;
    for (const LoadReduction &reduction : loadReductions)
        symbols.push_back(reduction.symbol);
    return symbols;
}

std::string loadReductionSymbolsText()
{
    std::vector<std::string> symbols;
    for (const char symbol : loadReductionSymbols())
        symbols.emplace_back(1, symbol);
    return joined(symbols);
}

std::optional<TopSpeedLoad> TyreMarking::topSpeedLoad() const
{
    const std::optional<SpeedCapacity> speed = speedCapacity();
    if (!loadIndex || !speedSymbol || !speed || speed->above)
        return std::nullopt;
    const std::optional<double> load = loadAtSpeed(*loadIndex, *speedSymbol, speed->kmh);
    const std::optional<double> full = loadKilograms(*loadIndex);
    if (!load || !full)
        return std::nullopt;
    return TopSpeedLoad{*load, speed->kmh, *load < *full};
}

std::optional<SpeedCapacity> TyreMarking::speedCapacity() const
{
    if (bracketed)
        return SpeedCapacity{bracketedKmh, true};
    if (speedSymbol) {
        if (const std::optional<int> kmh = speedSymbolKmh(*speedSymbol))
            return SpeedCapacity{*kmh, false};
        return std::nullopt;
    }
    if (zr)
        return SpeedCapacity{zrAloneKmh, true};
    return std::nullopt;
}

namespace {

// Every refusal is one short sentence: the part not understood, why, and
// an example of what is read.
const std::string &sizeExample()
{
    static const std::string text = "comme " + quoted(exampleSize);
    return text;
}

std::string serviceForm()
{
    return "un indice de 0 à " + std::to_string(maxLoadIndex) + " puis un symbole de " + speedSymbols.front().symbol
        + " à " + speedSymbols.back().symbol + ", comme « 91V » ou « 104/102T »";
}

constexpr std::string_view afterSizeForm
    = "après la dimension viennent la charge et la vitesse (« 91V »), XL, M+S, 3PMSF ou le code DOT";

constexpr std::string_view dotForm
    = "le code DOT finit par la semaine et l’année, comme « DOT 4B 3J 2522 » (semaine 25 de 2022)";

// The one-word marking words' meaning.
std::optional<MarkingWordMeaning> meaningOf(std::string_view word)
{
    for (const MarkingWord &known : markingWords) {
        if (equalsIgnoringCase(word, known.text))
            return known.meaning;
    }
    return std::nullopt;
}

// How a meaning is usually written: the first word of the table that has it.
constexpr std::string_view usualWord(MarkingWordMeaning meaning)
{
    for (const MarkingWord &known : markingWords) {
        if (known.meaning == meaning)
            return known.text;
    }
    return {};
}

bool isUpper(std::string_view text, std::size_t at, char letter)
{
    return at < text.size() && asciiUpper(text[at]) == letter;
}

// A service description inside one token: "91V", "104/102T", "91", "Y"
// (within brackets), the symbol optional.
struct Service
{
    std::optional<int> load;
    std::optional<int> dualLoad;
    std::optional<char> symbol;
};

class MarkingReader
{
public:
    explicit MarkingReader(std::string_view text)
        : m_text(text)
    { }

    MarkingReading read()
    {
        if (characterCount(m_text) > maxMarkingLength)
            return fail("Le marquage est trop long : " + std::to_string(maxMarkingLength) + " caractères au plus.");
        if (withoutLeadingSpaces(m_text).empty())
            return fail("Le marquage est vide : tapez au moins la dimension, " + sizeExample() + ".");
        if (!readSize())
            return fail(std::move(m_error));
        while (readNextPart()) { }
        if (!m_error.empty())
            return fail(std::move(m_error));
        if (!checkWhole())
            return fail(std::move(m_error));
        return {m_marking, {}};
    }

private:
    static MarkingReading fail(std::string error) { return {std::nullopt, std::move(error)}; }

    bool sizeError(std::string sentence)
    {
        m_error = std::move(sentence);
        return false;
    }

    bool incomplete(std::string_view missing)
    {
        return sizeError("La dimension " + quoted(trimmedSpaces(m_text)) + " est incomplète : il manque "
            + std::string(missing) + ", " + sizeExample() + ".");
    }

    // From `at` to the end of its token ("61" of "R61", "16X" of "R16X").
    std::string_view tokenFrom(std::size_t at) const
    {
        std::size_t end = at;
        while (!atTokenEnd(m_text, end))
            ++end;
        return end > at ? m_text.substr(at, end - at) : tokenAt(m_text, at);
    }

    // The digits from `from` to `to`, as typed.
    std::string_view typed(std::size_t from, std::size_t to) const { return m_text.substr(from, to - from); }

    // "P" or "LT" before the size, as on American tyres.
    void readPrefix(std::size_t &at)
    {
        if (isUpper(m_text, at, 'P') && at + 1 < m_text.size() && isAsciiDigit(m_text[at + 1])) {
            m_marking.passengerPrefix = true;
            ++at;
        } else if (isUpper(m_text, at, 'L') && isUpper(m_text, at + 1, 'T') && at + 2 < m_text.size()
            && isAsciiDigit(m_text[at + 2])) {
            m_marking.lightTruckPrefix = true;
            at += 2;
        }
    }

    // The series after the width and what parts it from the rim; at is
    // just after the width's spaces, left before the rim.
    bool readRatio(std::size_t &at, std::size_t widthStart, std::size_t widthEnd, int &ratioValue)
    {
        if (at < m_text.size() && (m_text[at] == '/' || m_text[at] == '-')) {
            ++at;
            skipSpaces(m_text, at);
        } else if (at == widthEnd && at < m_text.size()) {
            return sizeError(quoted(tokenAt(m_text, widthStart))
                + " : après la largeur viennent « / », « - » ou une espace, puis la série, " + sizeExample() + ".");
        }
        if (at >= m_text.size())
            return incomplete("la série et la jante");
        const std::size_t ratioStart = at;
        const DigitRun ratio = digitsAt(m_text, at);
        if (ratio.digits != 2 || ratio.value < lowestRatio || ratio.value > highestRatio)
            return sizeError(quoted(ratio.digits == 0 ? tokenAt(m_text, ratioStart) : typed(ratioStart, at))
                + " n’est pas une série : de " + std::to_string(lowestRatio) + " à " + std::to_string(highestRatio)
                + ", " + sizeExample() + ".");
        ratioValue = ratio.value;
        const std::size_t ratioEnd = at;
        skipSpaces(m_text, at);
        bool apart = at > ratioEnd;
        if (at < m_text.size() && (m_text[at] == '/' || m_text[at] == '-')) {
            ++at;
            skipSpaces(m_text, at);
            apart = true;
        }
        if (at >= m_text.size())
            return incomplete("la jante");
        if (!apart && !isUpper(m_text, at, 'R') && !isUpper(m_text, at, 'Z'))
            return rimError(tokenFrom(at));
        return true;
    }

    // The size: width, series and rim, apart by "/", "-", spaces or a mix
    // ("205/55 R16", "205-55-16", "205 55 16", "205/55/16"), the series
    // left out for series 80 ("195R15"), or a flotation size in inches
    // ("31x10.50R15").
    bool readSize()
    {
        std::size_t at = 0;
        skipSpaces(m_text, at);
        readPrefix(at);
        const std::size_t widthStart = at;
        if (!isAsciiDigit(m_text[at]))
            return sizeError(quoted(tokenAt(m_text, at))
                + " n’est pas une dimension de pneu : elle commence par la largeur en mm, " + sizeExample() + ".");
        const DigitRun width = digitsAt(m_text, at);
        std::size_t afterWidth = at;
        skipSpaces(m_text, afterWidth);
        if (width.digits <= 2 && (isUpper(m_text, afterWidth, 'X')))
            return readFlotation(width, typed(widthStart, at), afterWidth + 1);
        if (width.digits != 3 || width.value < lowestSectionWidth || width.value > highestSectionWidth)
            return sizeError(quoted(typed(widthStart, at)) + " n’est pas une largeur de pneu : de "
                + std::to_string(lowestSectionWidth) + " à " + std::to_string(highestSectionWidth) + " mm, "
                + sizeExample() + ".");
        const std::size_t widthEnd = at;
        skipSpaces(m_text, at);
        int ratioValue = unwrittenRatio;
        if (!isUpper(m_text, at, 'R') && !isUpper(m_text, at, 'Z') && !readRatio(at, widthStart, widthEnd, ratioValue))
            return false;
        if (isUpper(m_text, at, 'Z') && isUpper(m_text, at + 1, 'R')) {
            m_marking.zr = true;
            ++at;
        }
        if (isUpper(m_text, at, 'R')) {
            ++at;
            skipSpaces(m_text, at);
        }
        int tenths = 0;
        const std::size_t rimStart = at;
        if (!readRim(at, tenths))
            return false;
        if (isUpper(m_text, at, 'C') && atTokenEnd(m_text, at + 1)) {
            m_marking.commercial = true;
            ++at;
        }
        if (!atTokenEnd(m_text, at))
            return rimError(tokenFrom(rimStart));
        m_marking.size = {width.value, ratioValue, tenths};
        m_at = at;
        return true;
    }

    bool rimError(std::string_view rim, std::string_view example = sizeExample())
    {
        return sizeError(quoted(rim) + " n’est pas un diamètre de jante : de " + std::to_string(lowestRimInches) + " à "
            + std::to_string(highestRimInches) + " pouces, ou " + lightTruckWheelSizesText(",", "ou") + ", "
            + std::string(example) + ".");
    }

    // The rim's inches from `at`: whole, or the light trucks' half inches.
    bool readRim(std::size_t &at, int &tenths, std::string_view example = sizeExample())
    {
        if (at >= m_text.size())
            return incomplete("la jante");
        const std::size_t rimStart = at;
        const DigitRun rim = digitsAt(m_text, at);
        if (rim.digits == 0 || rim.digits > 2 || rim.value < lowestRimInches || rim.value > highestRimInches)
            return rimError(tokenFrom(rimStart), example);
        tenths = rim.value * 10;
        if (at < m_text.size() && (m_text[at] == '.' || m_text[at] == ',')) {
            ++at;
            if (at >= m_text.size() || (m_text[at] != '0' && m_text[at] != '5'))
                return rimError(tokenFrom(rimStart), example);
            tenths += m_text[at] - '0';
            ++at;
            if (tenths % 10 != 0 && !isLightTruckWheelSize(RimSize{tenths}.inches()))
                return rimError(tokenFrom(rimStart), example);
        }
        return true;
    }

    // "31x10.50 R15", "33x12.50R17LT": the diameter, "x", the width in
    // inches with up to two decimals, R and the rim.
    bool readFlotation(const DigitRun &diameter, std::string_view diameterText, std::size_t at)
    {
        constexpr std::string_view flotationExample = "comme « 31x10.50 R15 »";
        if (diameter.value < lowestFlotationInches || diameter.value > highestFlotationInches)
            return sizeError(quoted(diameterText) + " n’est pas un diamètre en pouces : de "
                + std::to_string(lowestFlotationInches) + " à " + std::to_string(highestFlotationInches) + ", "
                + std::string(flotationExample) + ".");
        skipSpaces(m_text, at);
        const std::size_t widthStart = at;
        const DigitRun whole = digitsAt(m_text, at);
        int hundredths = whole.value * 100;
        bool readable = whole.digits >= 1 && whole.digits <= 2;
        if (readable && at < m_text.size() && (m_text[at] == '.' || m_text[at] == ',')) {
            ++at;
            const DigitRun fraction = digitsAt(m_text, at);
            readable = fraction.digits >= 1 && fraction.digits <= 2;
            hundredths += fraction.digits == 1 ? fraction.value * 10 : fraction.value;
        }
        if (!readable || hundredths < lowestFlotationWidthInches * 100
            || hundredths > highestFlotationWidthInches * 100)
            return sizeError(quoted(at > widthStart ? typed(widthStart, at) : tokenFrom(widthStart))
                + " n’est pas une largeur en pouces : de " + std::to_string(lowestFlotationWidthInches) + " à "
                + std::to_string(highestFlotationWidthInches) + ", " + std::string(flotationExample) + ".");
        skipSpaces(m_text, at);
        if (at >= m_text.size())
            return incomplete("la jante");
        if (isUpper(m_text, at, 'Z') && isUpper(m_text, at + 1, 'R')) {
            m_marking.zr = true;
            ++at;
        }
        if (!isUpper(m_text, at, 'R'))
            return sizeError(quoted(tokenAt(m_text, at)) + " : après la largeur en pouces viennent R et la jante, "
                + std::string(flotationExample) + ".");
        ++at;
        skipSpaces(m_text, at);
        int tenths = 0;
        const std::size_t rimStart = at;
        if (!readRim(at, tenths, flotationExample))
            return false;
        FlotationSize flotation{diameter.value * 10, hundredths, false};
        if (isUpper(m_text, at, 'L') && isUpper(m_text, at + 1, 'T') && atTokenEnd(m_text, at + 2)) {
            flotation.lightTruck = true;
            at += 2;
        }
        if (!atTokenEnd(m_text, at))
            return rimError(tokenFrom(rimStart), flotationExample);
        if (tenths >= flotation.diameterTenths)
            return sizeError(quoted(trimmedSpaces(m_text.substr(0, at))) + " : la jante doit être plus petite que le "
                + "diamètre du pneu, " + std::string(flotationExample) + ".");
        // The nearest whole millimetres and percent, for what reads the
        // designation: the sheet reckons with the inches themselves.
        const double widthMm = hundredths * 0.254;
        const double sidewallMm = (flotation.diameterTenths - tenths) * 2.54 / 2.0;
        m_marking.size = {static_cast<int>(std::lround(widthMm)),
            static_cast<int>(std::lround(sidewallMm / widthMm * 100.0)), tenths};
        m_marking.flotation = flotation;
        m_at = at;
        return true;
    }

    // The token at m_at, and m_at moved past it.
    std::string_view nextToken()
    {
        skipSpaces(m_text, m_at);
        m_tokenStart = m_at;
        while (!atTokenEnd(m_text, m_at))
            ++m_at;
        return m_text.substr(m_tokenStart, m_at - m_tokenStart);
    }

    bool partError(std::string_view token, std::string_view what)
    {
        m_error = quoted(token) + std::string(what);
        return false;
    }

    bool setOnce(bool &flag, std::string_view token)
    {
        if (flag)
            return partError(token, " est écrit deux fois dans le marquage.");
        flag = true;
        return true;
    }

    // The words that say a reinforced tyre; any of them may stand beside
    // another ("XL RF"), none twice.
    bool readExtraLoad(std::string_view word, std::string_view token)
    {
        for (std::size_t i = 0; i < markingWords.size(); ++i) {
            if (equalsIgnoringCase(word, markingWords[i].text)) {
                if (m_extraLoadWords & (1U << i))
                    return partError(token, " est écrit deux fois dans le marquage.");
                m_extraLoadWords |= 1U << i;
                m_marking.extraLoad = true;
                return true;
            }
        }
        return false;
    }

    // "DOT" and its code: a plant, a size and a maker's code, then the week
    // and the year, the last digits of the part that ends the code ("DOT 4B
    // 3J 8DH 2522", "DOT XXXXXXX4521"); three digits before 2000. The code
    // ends at a word the marking knows, or at what is not letters and digits.
    bool readDot(std::string_view dotToken)
    {
        if (m_dotToken)
            return partError(dotToken, " : le marquage porte déjà un code DOT.");
        m_dotToken = dotToken;
        const std::size_t start = m_tokenStart;
        std::optional<std::string_view> date = trailingDate(dotToken.substr(3));
        std::size_t afterDate = m_at;
        for (int parts = 0; parts < 6; ++parts) {
            const std::size_t before = m_at;
            const std::string_view part = nextToken();
            if (part.empty() || !isDotCodePart(part) || isMarkingWord(part)) {
                m_at = before;
                break;
            }
            if (const std::optional<std::string_view> found = trailingDate(part)) {
                date = found;
                afterDate = m_at;
            }
        }
        if (!date)
            return partError(m_text.substr(start, m_at - start), " n’est pas compris : " + std::string(dotForm) + ".");
        // What follows the date is the marking's again.
        m_at = afterDate;
        return readDate(*date, m_text.substr(start, m_at - start));
    }

    // The last three or four digits of a part of the code, when it ends so.
    static std::optional<std::string_view> trailingDate(std::string_view part)
    {
        std::size_t digits = 0;
        while (digits < part.size() && isAsciiDigit(part[part.size() - 1 - digits]))
            ++digits;
        if (digits < 3)
            return std::nullopt;
        return part.substr(part.size() - (digits >= 4 ? 4 : 3));
    }

    static bool isDotCodePart(std::string_view part)
    {
        for (char c : part) {
            if (!isAsciiDigit(c) && !(asciiUpper(c) >= 'A' && asciiUpper(c) <= 'Z'))
                return false;
        }
        return true;
    }

    // The words a marking may carry besides its code.
    static bool isMarkingWord(std::string_view part)
    {
        if (equalsIgnoringCase(part, "DOT"))
            return true;
        for (const MarkingWord &known : markingWords) {
            // "EXTRA LOAD" stops the code at either word.
            for (std::string_view rest = known.text; !rest.empty();) {
                const std::size_t space = rest.find(' ');
                if (equalsIgnoringCase(part, rest.substr(0, space)))
                    return true;
                rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            }
        }
        return false;
    }

    bool readDate(std::string_view date, std::string_view whole)
    {
        const int week = (date[0] - '0') * 10 + (date[1] - '0');
        if (week < 1 || week > 53)
            return partError(whole,
                " : la semaine, les deux premiers des quatre derniers chiffres, va de 01 à 53, comme « DOT 2522 ».");
        ManufactureDate made;
        made.week = week;
        if (date.size() == 3) {
            made.year = date[2] - '0';
            made.beforeTwoThousand = true;
        } else {
            made.year = 2000 + (date[2] - '0') * 10 + (date[3] - '0');
            if (week > weeksInYear(made.year))
                return partError(whole,
                    " : l’année " + std::to_string(made.year) + " n’a que " + std::to_string(weeksInYear(made.year))
                        + " semaines.");
        }
        m_marking.made = made;
        return true;
    }

    // Reads one part after the size; false at the end or on an error.
    bool readNextPart()
    {
        const std::string_view token = nextToken();
        if (token.empty())
            return false;
        if (const std::optional<MarkingWordMeaning> meaning = meaningOf(token)) {
            switch (*meaning) {
            case MarkingWordMeaning::Commercial:
                return setOnce(m_marking.commercial, token);
            case MarkingWordMeaning::ExtraLoad:
                return readExtraLoad(token, token);
            case MarkingWordMeaning::MudAndSnow:
                return setOnce(m_marking.mudAndSnow, token);
            case MarkingWordMeaning::Alpine:
                return setOnce(m_marking.alpine, token);
            case MarkingWordMeaning::Tubeless:
                // Every car tyre is, and nothing the sheet says depends on it.
                return setOnce(m_tubeless, token);
            }
        }
        if (equalsIgnoringCase(token, "EXTRA")) {
            const std::size_t extraStart = m_tokenStart;
            if (!equalsIgnoringCase(nextToken(), "LOAD"))
                return partError(token, " n’est compris que suivi de LOAD, comme « 205/55 R16 94V EXTRA LOAD ».");
            return readExtraLoad("EXTRA LOAD", m_text.substr(extraStart, m_at - extraStart));
        }
        if (token.size() >= 3 && equalsIgnoringCase(token.substr(0, 3), "DOT"))
            return readDot(token);
        if (token.front() == '(')
            return readBracketed(token);
        if (isAsciiDigit(token.front()))
            return readService(token);
        return partError(token, " n’est pas compris : " + std::string(afterSizeForm) + ".");
    }

    // "91V", "104/102T", "91" (the symbol may follow as the next token), or
    // within brackets "94Y" and "Y".
    std::optional<Service> service(std::string_view token)
    {
        Service result;
        std::size_t at = 0;
        const DigitRun load = digitsAt(token, at);
        if (load.digits > 0) {
            if (load.digits > 3 || load.value > maxLoadIndex) {
                partError(
                    token, " : l’indice de charge va de 0 à " + std::to_string(maxLoadIndex) + ", comme « 91V ».");
                return std::nullopt;
            }
            result.load = load.value;
            if (at < token.size() && token[at] == '/') {
                ++at;
                const DigitRun dual = digitsAt(token, at);
                if (dual.digits == 0 || dual.digits > 3 || dual.value > maxLoadIndex) {
                    partError(token, " n’est pas un indice de charge et de vitesse : " + serviceForm() + ".");
                    return std::nullopt;
                }
                if (dual.value > load.value) {
                    partError(token, " : le second indice, celui des roues jumelées, ne peut dépasser le premier.");
                    return std::nullopt;
                }
                result.dualLoad = dual.value;
            }
        }
        const std::string_view rest = token.substr(at);
        if (rest.size() == 1 && speedSymbolKmh(rest.front())) {
            result.symbol = asciiUpper(rest.front());
        } else if (!rest.empty() || !result.load) {
            partError(token, " n’est pas un indice de charge et de vitesse : " + serviceForm() + ".");
            return std::nullopt;
        }
        return result;
    }

    bool storeService(const Service &read, std::string_view token)
    {
        if (m_serviceToken)
            return partError(token,
                " : le marquage porte déjà l’indice de charge et le symbole de vitesse " + quoted(*m_serviceToken)
                    + ".");
        m_serviceToken = token;
        m_marking.loadIndex = read.load;
        m_marking.dualLoadIndex = read.dualLoad;
        m_marking.speedSymbol = read.symbol;
        return true;
    }

    bool readService(std::string_view token)
    {
        std::optional<Service> read = service(token);
        if (!read)
            return false;
        if (!read->symbol) {
            // "91 V": the symbol written apart.
            const std::size_t loadStart = m_tokenStart;
            const std::size_t afterLoad = m_at;
            const std::string_view next = nextToken();
            if (next.size() == 1 && speedSymbolKmh(next.front())) {
                read->symbol = asciiUpper(next.front());
                token = m_text.substr(loadStart, m_at - loadStart);
            } else {
                m_at = afterLoad;
            }
        }
        return storeService(*read, token);
    }

    bool readBracketed(std::string_view token)
    {
        if (token.size() < 3 || token.back() != ')')
            return partError(token, " n’est pas compris ; entre parenthèses, le marquage porte « (Y) » ou « (94Y) ».");
        const std::optional<Service> read = service(token.substr(1, token.size() - 2));
        if (!read) {
            m_error.clear();
            return partError(token, " n’est pas compris ; entre parenthèses, le marquage porte « (Y) » ou « (94Y) ».");
        }
        if (read->dualLoad || read->symbol != 'Y')
            return partError(token, " : entre parenthèses ne s’écrit que le symbole Y, comme « (Y) » ou « (94Y) ».");
        m_marking.bracketed = true;
        return storeService(*read, token);
    }

    // What holds only for the marking as a whole.
    bool checkWhole()
    {
        if (!m_serviceToken)
            return true;
        if (m_marking.bracketed && !m_marking.zr)
            return partError(*m_serviceToken,
                " : la forme entre parenthèses ne s’emploie qu’avec ZR, comme « 245/35 "
                "ZR20 (95Y) ».");
        if (m_marking.zr && m_marking.speedSymbol && !isZrSymbol(*m_marking.speedSymbol))
            return partError(*m_serviceToken, " : avec ZR, le symbole de vitesse est V, W ou Y.");
        if (m_marking.dualLoadIndex && lightTruckSignOf(m_marking) == LightTruckSign::None)
            return partError(*m_serviceToken,
                " : deux indices de charge ne se lisent que sur un pneu C ou LT (utilitaire) ou sur une jante de "
                    + lightTruckWheelSizesText(",", "ou") + ".");
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_tokenStart = 0;
    TyreMarking m_marking;
    std::optional<std::string_view> m_serviceToken;
    std::optional<std::string_view> m_dotToken;
    unsigned m_extraLoadWords = 0;
    bool m_tubeless = false;
    std::string m_error;
};

} // namespace

MarkingReading readMarking(std::string_view text)
{
    return MarkingReader(text).read();
}

std::string markingWordsText()
{
    std::string text;
    for (std::size_t i = 0; i < markingWords.size(); ++i) {
        const MarkingWordMeaning meaning = markingWords[i].meaning;
        const bool first = i == 0 || markingWords[i - 1].meaning != meaning;
        const bool second = !first && (i == 1 || markingWords[i - 2].meaning != meaning);
        const bool last = i + 1 == markingWords.size() || markingWords[i + 1].meaning != meaning;
        text.append(i == 0 ? "" : second ? " (ou " : ", ").append(markingWords[i].text);
        if (last && !first)
            text.append(")");
    }
    return text;
}

std::string markingText(const TyreMarking &marking)
{
    // Appended piece by piece: GCC 12 at -O3 takes "x" + std::string for an
    // overlapping copy (-Wrestrict).
    std::string text = markedSizeText(marking);
    std::string service;
    if (marking.loadIndex)
        service.append(std::to_string(*marking.loadIndex));
    if (marking.dualLoadIndex)
        service.append("/").append(std::to_string(*marking.dualLoadIndex));
    if (marking.speedSymbol)
        service.push_back(*marking.speedSymbol);
    if (!service.empty()) {
        text.append(" ");
        if (marking.bracketed)
            text.append("(").append(service).append(")");
        else
            text.append(service);
    }
    if (marking.extraLoad)
        text.append(" ").append(usualWord(MarkingWordMeaning::ExtraLoad));
    if (marking.mudAndSnow)
        text.append(" ").append(usualWord(MarkingWordMeaning::MudAndSnow));
    if (marking.alpine)
        text.append(" ").append(usualWord(MarkingWordMeaning::Alpine));
    return text;
}

std::string markedSizeText(const TyreMarking &marking)
{
    std::string text = marking.passengerPrefix ? "P" : marking.lightTruckPrefix ? "LT" : "";
    text.append(sizeDesignationText(marking));
    if (marking.commercial)
        text.append(" ").append(usualWord(MarkingWordMeaning::Commercial));
    return text;
}

std::string exampleMarkingText(const TyreMarking &marking)
{
    // A service description as tyres of its kind carry them: one load index
    // for a car's, two for a van's or a light truck's, and a flotation
    // size's own.
    const std::string_view service = marking.flotation      ? "109S"
        : lightTruckSignOf(marking) == LightTruckSign::None ? "91V"
                                                            : "104/102T";
    return markedSizeText(marking) + " " + std::string(service);
}

std::string flotationWidthText(const FlotationSize &flotation, std::string_view separator)
{
    const int hundredths = flotation.widthHundredths % 100;
    return std::to_string(flotation.widthHundredths / 100) + std::string(separator) + (hundredths < 10 ? "0" : "")
        + std::to_string(hundredths);
}

std::string sizeDesignationText(const TyreMarking &marking)
{
    const SizeDesignation &size = marking.size;
    std::string text;
    if (marking.flotation)
        text.append(std::to_string(marking.flotation->diameterTenths / 10))
            .append("x")
            .append(flotationWidthText(*marking.flotation, "."));
    else
        text.append(std::to_string(size.width)).append("/").append(std::to_string(size.ratio));
    text.append(marking.zr ? " ZR" : " R").append(rimSizeFigure(RimSize{size.wheelSizeTenths}, "."));
    if (marking.flotation && marking.flotation->lightTruck)
        text.append("LT");
    return text;
}

TyreMarking sizeMarking(const SizeDesignation &size)
{
    TyreMarking marking;
    marking.size = size;
    return marking;
}

} // namespace tyrecompare
