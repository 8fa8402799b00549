// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "equivalent_sizes.h"
#include "number_text.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace tyrecompare;

namespace {

// Every size one column can show, with its exact diameter, worked out in
// double from the tables' entries, for judging the texts.
struct Combination
{
    TyreSize size;
    double diameter;
};

std::vector<Combination> allCombinations(const SizeTables &tables)
{
    std::vector<Combination> result;
    for (Position w = 1; w <= tables.widths.upperBound(); ++w) {
        for (Position r = 1; r <= tables.ratios.upperBound(); ++r) {
            for (Position s = 1; s <= tables.wheelSizes.upperBound(); ++s) {
                const double diameter
                    = double(tables.widths(w)) * tables.ratios(r) / 50.0 + double(tables.wheelSizes(s)) * 25.4;
                result.push_back({tables.lookUpSize(w, r, s), diameter});
            }
        }
    }
    return result;
}

std::string describe(const TyreSize &size)
{
    return std::string(sizeText(size));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a text is made of, as far as its width in any face goes: a number of
// digits (any of which may be the face's widest) and its other characters.
// The window's fonts are fitted to the longest texts with every digit
// counted as the widest, so a text is covered when it is made of no more.
struct Shape
{
    std::size_t digits = 0;
    std::string others; // sorted

    explicit Shape(std::string_view text)
    {
        for (char c : text) {
            if (isDigit(c))
                ++digits;
            else
                others += c;
        }
        std::sort(others.begin(), others.end());
    }
    bool within(const Shape &wider) const
    {
        return digits <= wider.digits
            && std::includes(wider.others.begin(), wider.others.end(), others.begin(), others.end());
    }
};

std::vector<Shape> shapes(const std::vector<std::string> &texts)
{
    return {texts.begin(), texts.end()};
}

bool covered(std::string_view text, const std::vector<Shape> &longest)
{
    const Shape shape(text);
    return std::any_of(longest.begin(), longest.end(), [&shape](const Shape &wider) { return shape.within(wider); });
}

// "-"? digits "." digit, with no superfluous leading zero; returns the value
// or NaN when the text is malformed.
double parseOneDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point + 2 != text.size() || !isDigit(text.back()))
        return std::nan("");
    if (point > 1 && text.front() == '0')
        return std::nan("");
    double value = 0;
    for (std::size_t i = 0; i < point; ++i) {
        if (!isDigit(text[i]))
            return std::nan("");
        value = value * 10 + (text[i] - '0');
    }
    value += (text.back() - '0') / 10.0;
    if (negative && value == 0)
        return std::nan(""); // a zero never carries a sign
    return negative ? -value : value;
}

// What is wrong with a text, or nothing.
using Fault = std::optional<std::string>;

Fault checkGeneral(std::string_view text)
{
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (!isDigit(c))
            return "malformed value '" + std::string(text) + "'";
    }
    if (text.empty() || (point && (text.back() == '0' || text.back() == '.')))
        return "malformed value '" + std::string(text) + "'";
    return std::nullopt;
}

Fault checkNear(std::string_view text, double exact, const char *what)
{
    const double shown = parseOneDecimal(text);
    // Single-precision steps move the value by far less than 0.01.
    if (!(std::fabs(shown - exact) <= 0.05 + 0.01))
        return std::string(what) + " '" + std::string(text) + "'";
    return std::nullopt;
}

// The five texts of one column: their form, and the diameter and
// circumference within rounding of the exact values.
Fault checkColumn(const TyreTexts &texts, const Combination &c)
{
    for (const std::string *value : {&texts.width, &texts.ratio, &texts.wheelSize}) {
        if (Fault fault = checkGeneral(*value))
            return fault;
    }
    // The values themselves: the tables' entries.
    if (texts.width != std::to_string(int(c.size.width)) || texts.ratio != std::to_string(int(c.size.ratio))
        || std::stod(texts.wheelSize) != double(c.size.wheelSize))
        return "value '" + texts.width + "/" + texts.ratio + " R" + texts.wheelSize + "'";
    if (Fault fault = checkNear(texts.diameter, c.diameter, "diameter"))
        return fault;
    return checkNear(texts.circumference, c.diameter * 3.1416, "circumference");
}

// The difference of a pair: its form, its value within rounding of the
// exact one, a sign that follows the order of the diameters, and no longer
// than the longest texts the fonts are fitted to.
Fault checkDifference(std::string_view text, double left, double right, const std::vector<Shape> &longest)
{
    if (text.empty() || text.back() != '%')
        return "no percent sign last in '" + std::string(text) + "'";
    const double exact = (right - left) / right * 100;
    const double shown = parseOneDecimal(text.substr(0, text.size() - 1));
    if (!(std::fabs(shown - exact) <= 0.05 + 0.001))
        return "difference '" + std::string(text) + "'";
    if ((right > left && shown < 0) || (right < left && shown > 0) || (right == left && shown != 0))
        return "sign of difference '" + std::string(text) + "'";
    if (!covered(text, longest))
        return "difference '" + std::string(text) + "' longer than the longest the fonts are fitted to";
    return std::nullopt;
}

// Records the eleven texts one refresh writes.
struct RecordingView : ComparisonView
{
    std::array<TyreSize, columnCount> sizes;
    std::array<std::array<std::string, 5>, columnCount> texts;
    std::string difference;

    Position widthPosition(SizeColumn c) const override { return sizes[c].widthPosition; }
    Position ratioPosition(SizeColumn c) const override { return sizes[c].ratioPosition; }
    Position wheelSizePosition(SizeColumn c) const override { return sizes[c].wheelSizePosition; }
    std::string_view decimalSeparator() const override { return "."; }
    void setWidthText(SizeColumn c, std::string_view t) override { texts[c][0] = t; }
    void setRatioText(SizeColumn c, std::string_view t) override { texts[c][1] = t; }
    void setWheelSizeText(SizeColumn c, std::string_view t) override { texts[c][2] = t; }
    void setDiameterText(SizeColumn c, std::string_view t) override { texts[c][3] = t; }
    void setCircumferenceText(SizeColumn c, std::string_view t) override { texts[c][4] = t; }
    void setDifferenceText(std::string_view t) override { difference = t; }
};

} // namespace

// The refresh writes five texts per column that depend on that column alone,
// and one, the difference, that depends on both. The first are checked once
// for each of the 4732 sizes, the difference for each of the 4732 x 4732
// pairs, and the refresh is shown to write exactly those texts.
class TestComparisonSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyColumn()
    {
        for (const Combination &c : allCombinations(SizeTables::filled())) {
            if (const Fault fault = checkColumn(tyreTexts(figuresOf(c.size), "."), c))
                QFAIL((*fault + " for " + describe(c.size)).c_str());
        }
    }

    void everyPair()
    {
        const std::vector<Combination> combinations = allCombinations(SizeTables::filled());
        QCOMPARE(combinations.size(), std::size_t(SizeTables::sizeCount()));
        std::vector<TyreFigures> figures;
        for (const Combination &c : combinations)
            figures.push_back(figuresOf(c.size));
        const std::vector<Shape> longest = shapes(longestTexts(SizeTables::filled(), ".").difference);

        long long pairs = 0;
        for (std::size_t l = 0; l < figures.size(); ++l) {
            for (std::size_t r = 0; r < figures.size(); ++r) {
                const std::string text = formatPercent(compare(figures[l], figures[r]).difference, ".");
                if (const Fault fault
                    = checkDifference(text, combinations[l].diameter, combinations[r].diameter, longest))
                    QFAIL((*fault + " for " + describe(figures[l].size) + " against " + describe(figures[r].size))
                              .c_str());
                ++pairs;
            }
        }
        QCOMPARE(pairs, 4732LL * 4732LL);
    }

    // The refresh writes each column's texts from that column's size and the
    // difference of the pair, in every column and for pairs spread over the
    // whole table, the extremes among them.
    void refreshWritesThoseTexts()
    {
        const Comparison comparison{SizeTables::filled(), false};
        const std::vector<Combination> combinations = allCombinations(comparison.tables);
        const std::size_t count = combinations.size();
        RecordingView view;
        for (std::size_t l = 0; l < count; ++l) {
            for (const std::size_t step : {std::size_t{0}, std::size_t{1}, count / 3, count / 2, count - 1}) {
                const Combination &left = combinations[l];
                const Combination &right = combinations[(l * 97 + step) % count];
                view.sizes = {left.size, right.size};
                const std::optional<ComparisonFigures> figures = comparison.refresh(view);
                QVERIFY(figures);
                for (const SizeColumn c : {LeftColumn, RightColumn}) {
                    const TyreTexts expected = tyreTexts(figuresOf(view.sizes[c]), ".");
                    const std::array<std::string_view, 5> written = {
                        expected.width, expected.ratio, expected.wheelSize, expected.diameter, expected.circumference};
                    for (std::size_t t = 0; t < written.size(); ++t)
                        QCOMPARE(view.texts[c][t], std::string(written[t]));
                }
                QCOMPARE(view.difference,
                    std::string(formatPercent(compare(figuresOf(left.size), figuresOf(right.size)).difference, ".")));
            }
        }
    }

    // Every diameter and circumference is made of no more than one of the
    // longest texts the window's fonts are fitted to.
    void longestTextsCoverEveryResult()
    {
        const SizeTables tables = SizeTables::filled();
        const LongestTexts longest = longestTexts(tables, ".");
        const std::vector<Shape> diameters = shapes(longest.diameter);
        const std::vector<Shape> circumferences = shapes(longest.circumference);
        for (const Combination &c : allCombinations(tables)) {
            const TyreTexts texts = tyreTexts(figuresOf(c.size), ".");
            QVERIFY2(covered(texts.diameter, diameters), texts.diameter.c_str());
            QVERIFY2(covered(texts.circumference, circumferences), texts.circumference.c_str());
        }
        // And the check can fail: one digit more is not covered.
        QVERIFY(!covered("11453.1", diameters));
        QVERIFY(!covered("-1261.9%", shapes(longest.difference)));
    }
};

QTEST_APPLESS_MAIN(TestComparisonSweep)
#include "tst_comparison_sweep.moc"
