// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"

#include <QMetaType>

#include <array>
#include <string>

// A tyre size as people write it, for test tables: 205/55 R15 is {205, 55, 15}.
struct Size
{
    int width;
    int ratio;
    float rim;
};
Q_DECLARE_METATYPE(Size)

// A view that records what the refresh writes, with positions set directly.
struct FakeView : tyrecompare::ComparisonView, tyrecompare::DetailsView
{
    struct Column
    {
        tyrecompare::Position width = 0;
        tyrecompare::Position ratio = 0;
        tyrecompare::Position wheelSize = 0;
        std::string widthText, ratioText, wheelSizeText, diameterText, perimeterText;
        float sidewallHeight = 0, revolutionsPerKilometre = 0;
    };
    std::array<Column, tyrecompare::columnCount> columns;
    std::string pctErrorText;
    float speedometerAtHundred = 0;
    std::string separator = ".";
    int writes = 0; // the eleven display texts
    int detailWrites = 0;

    tyrecompare::Position widthPosition(tyrecompare::SizeColumn c) const override { return columns[c].width; }
    tyrecompare::Position ratioPosition(tyrecompare::SizeColumn c) const override { return columns[c].ratio; }
    tyrecompare::Position wheelSizePosition(tyrecompare::SizeColumn c) const override { return columns[c].wheelSize; }
    std::string_view decimalSeparator() const override { return separator; }

    void setWidthText(tyrecompare::SizeColumn c, std::string_view t) override { write(columns[c].widthText, t); }
    void setRatioText(tyrecompare::SizeColumn c, std::string_view t) override { write(columns[c].ratioText, t); }
    void setWheelSizeText(tyrecompare::SizeColumn c, std::string_view t) override
    {
        write(columns[c].wheelSizeText, t);
    }
    void setDiameterText(tyrecompare::SizeColumn c, std::string_view t) override { write(columns[c].diameterText, t); }
    void setPerimeterText(tyrecompare::SizeColumn c, std::string_view t) override
    {
        write(columns[c].perimeterText, t);
    }
    void setPctErrorText(std::string_view t) override { write(pctErrorText, t); }
    void setSidewallHeight(tyrecompare::SizeColumn c, float mm) override { writeDetail(columns[c].sidewallHeight, mm); }
    void setRevolutionsPerKilometre(tyrecompare::SizeColumn c, float revolutions) override
    {
        writeDetail(columns[c].revolutionsPerKilometre, revolutions);
    }
    void setSpeedometerAtHundred(float kmh) override { writeDetail(speedometerAtHundred, kmh); }

private:
    void write(std::string &target, std::string_view text)
    {
        target = text;
        ++writes;
    }
    void writeDetail(float &target, float value)
    {
        target = value;
        ++detailWrites;
    }
};

// The 1-based position of a value in a table; 0 when it is not there.
template <typename Table> tyrecompare::Position positionOf(const Table &table, typename Table::value_type value)
{
    for (tyrecompare::Position p = table.lowerBound(); p <= table.upperBound(); ++p) {
        if (table(p) == value)
            return p;
    }
    return 0;
}
