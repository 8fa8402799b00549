// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "number_text.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace tyrecompare;

namespace {

// Every combination of one column's three positions.
struct Combination
{
    Position width, ratio, wheelSize;
    double diameter; // exact, in double, for judging the texts
};

std::vector<Combination> allCombinations(const SizeTables &tables)
{
    std::vector<Combination> result;
    for (Position w = 1; w <= tables.WidthTable.upperBound(); ++w) {
        for (Position r = 1; r <= tables.RatioTable.upperBound(); ++r) {
            for (Position s = 1; s <= tables.WheelSizeTable.upperBound(); ++s) {
                const double diameter = double(tables.WidthTable(w)) * tables.RatioTable(r) / 50.0
                    + double(tables.WheelSizeTable(s)) * 25.4;
                result.push_back({w, r, s, diameter});
            }
        }
    }
    return result;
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

// Checks each text as it is written, so that nothing is stored per pair.
struct CheckingView : ComparisonView
{
    std::array<const Combination *, columnCount> columns{};
    std::array<double, columnCount> shownDiameter{};
    std::vector<Shape> longestPctErrors = shapes(longestTexts(SizeTables::filled(), ".").pctError);
    std::string failure;
    long long checked = 0;

    Position widthPosition(SizeColumn c) const override { return columns[c]->width; }
    Position ratioPosition(SizeColumn c) const override { return columns[c]->ratio; }
    Position wheelSizePosition(SizeColumn c) const override { return columns[c]->wheelSize; }
    std::string_view decimalSeparator() const override { return "."; }

    void fail(std::string_view what, std::string_view text)
    {
        if (failure.empty()) {
            failure = std::string(what) + " '" + std::string(text) + "' for " + describe();
        }
    }
    std::string describe() const
    {
        std::string s;
        for (const Combination *c : columns)
            s += "[" + std::to_string(c->width) + "," + std::to_string(c->ratio) + "," + std::to_string(c->wheelSize)
                + "]";
        return s;
    }

    void checkGeneral(std::string_view text)
    {
        ++checked;
        bool point = false;
        for (char c : text) {
            if (c == '.' && !point)
                point = true;
            else if (!isDigit(c))
                return fail("malformed value", text);
        }
        if (text.empty() || (point && (text.back() == '0' || text.back() == '.')))
            fail("malformed value", text);
    }
    void checkNear(std::string_view text, double exact, const char *what)
    {
        ++checked;
        const double shown = parseOneDecimal(text);
        // Single-precision steps move the value by far less than 0.01.
        if (!(std::fabs(shown - exact) <= 0.05 + 0.01))
            fail(what, text);
    }

    void setWidthText(SizeColumn, std::string_view t) override { checkGeneral(t); }
    void setRatioText(SizeColumn, std::string_view t) override { checkGeneral(t); }
    void setWheelSizeText(SizeColumn, std::string_view t) override { checkGeneral(t); }
    void setDiameterText(SizeColumn c, std::string_view t) override { checkNear(t, columns[c]->diameter, "diameter"); }
    void setPerimeterText(SizeColumn c, std::string_view t) override
    {
        checkNear(t, columns[c]->diameter * 3.1416, "circumference");
    }
    void setPctErrorText(std::string_view t) override
    {
        ++checked;
        if (t.empty() || t.back() != '%')
            return fail("no percent sign last", t);
        const double left = columns[0]->diameter;
        const double right = columns[1]->diameter;
        const double exact = (right - left) / right * 100;
        const double shown = parseOneDecimal(t.substr(0, t.size() - 1));
        if (!(std::fabs(shown - exact) <= 0.05 + 0.001))
            return fail("difference", t);
        // The sign follows the order of the diameters.
        if ((right > left && shown < 0) || (right < left && shown > 0) || (right == left && shown != 0))
            fail("sign of difference", t);
        if (!covered(t, longestPctErrors))
            fail("difference longer than the longest the fonts are fitted to", t);
    }
};

} // namespace

class TestComparisonSweep : public QObject
{
    Q_OBJECT

private slots:
    // Every pair of columns, 4732 x 4732 of them.
    void everyPair()
    {
        const Comparison comparison{SizeTables::filled(), false};
        const std::vector<Combination> combinations = allCombinations(comparison.tables);
        QCOMPARE(combinations.size(), std::size_t(26 * 13 * 14));

        CheckingView view;
        long long pairs = 0;
        for (const Combination &left : combinations) {
            view.columns[0] = &left;
            for (const Combination &right : combinations) {
                view.columns[1] = &right;
                comparison.UpdateControls(view);
                ++pairs;
            }
            if (!view.failure.empty())
                QFAIL(view.failure.c_str());
        }
        QCOMPARE(pairs, 4732LL * 4732LL);
        QCOMPARE(view.checked, pairs * 11);
    }

    // Every diameter and circumference is made of no more than one of the
    // longest texts the window's fonts are fitted to.
    void longestTextsCoverEveryResult()
    {
        const SizeTables tables = SizeTables::filled();
        const LongestTexts longest = longestTexts(tables, ".");
        const std::vector<Shape> diameters = shapes(longest.diameter);
        const std::vector<Shape> perimeters = shapes(longest.perimeter);
        for (const Combination &c : allCombinations(tables)) {
            const float diameter = overallDiameter(lookUpSize(tables, c.width, c.ratio, c.wheelSize));
            const DisplayText diameterText = formatOneDecimal(diameter, ".");
            const DisplayText perimeterText = formatOneDecimal(circumference(diameter), ".");
            QVERIFY2(covered(diameterText, diameters), std::string(diameterText.view()).c_str());
            QVERIFY2(covered(perimeterText, perimeters), std::string(perimeterText.view()).c_str());
        }
        // And the check can fail: one digit more is not covered.
        QVERIFY(!covered("11453.1", diameters));
        QVERIFY(!covered("-1261.9%", shapes(longest.pctError)));
    }
};

QTEST_APPLESS_MAIN(TestComparisonSweep)
#include "tst_comparison_sweep.moc"
