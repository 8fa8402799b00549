// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "tyre_sizes.h"

#include <array>
#include <string>

// A view that records what the refresh writes, with positions set directly.
struct FakeView : tyrecompare::ComparisonView
{
    struct Column
    {
        tyrecompare::Position width = 0;
        tyrecompare::Position ratio = 0;
        tyrecompare::Position wheelSize = 0;
        std::string widthText, ratioText, wheelSizeText, diameterText, circumferenceText;
    };
    std::array<Column, tyrecompare::columnCount> columns;
    std::string differenceText;
    std::string separator = ".";
    int writes = 0; // the eleven display texts

    void place(tyrecompare::SizeColumn c, const tyrecompare::TyreSize &size)
    {
        columns[c].width = size.widthPosition;
        columns[c].ratio = size.ratioPosition;
        columns[c].wheelSize = size.wheelSizePosition;
    }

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
    void setCircumferenceText(tyrecompare::SizeColumn c, std::string_view t) override
    {
        write(columns[c].circumferenceText, t);
    }
    void setDifferenceText(std::string_view t) override { write(differenceText, t); }

private:
    void write(std::string &target, std::string_view text)
    {
        target = text;
        ++writes;
    }
};
