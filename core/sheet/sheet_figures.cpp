// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_figures.h"

#include "approved_rims.h"
#include "number_text.h"
#include "size_designation.h"

#include <cstdint>

namespace tyrecompare {

Verdict SheetFigures::overall() const
{
    if (!ruleApplies)
        return Verdict::NotApplicable;
    const bool met = verdict.diameter.met && verdict.width.met && verdict.wheelSize.met
        && load.outcome != Outcome::NotMet && speed.outcome != Outcome::NotMet;
    if (!met)
        return Verdict::NotEquivalent;
    return load.outcome == Outcome::Unknown || speed.outcome == Outcome::Unknown ? Verdict::Conditional
                                                                                 : Verdict::Equivalent;
}

namespace {

// The two wheels with their tyres: the rims' ranges, the widths on them and
// how the edges move, the spacer under the replacement.
WheelFigures wheelFigures(const std::array<Wheel, columnCount> &wheelPair,
    const std::array<TyreMarking, columnCount> &markings, double spacer,
    const std::array<float, columnCount> &tyreDiameters)
{
    WheelFigures wheels;
    wheels.wheels = wheelPair;
    wheels.spacer = spacer;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const SizeDesignation &tyre = markings[c].size;
        wheels.ranges[c] = approvedRims(markings[c]);
        wheels.sectionWidths[c] = sectionWidthOnRim(tyre.width, tyre.ratio, wheels.wheels[c].widthHalfInches);
    }
    const std::array<WheelAndTyre, columnCount> fitted
        = {WheelAndTyre{wheels.wheels[LeftColumn], markings[LeftColumn].size},
            WheelAndTyre{wheels.wheels[RightColumn], markings[RightColumn].size}};
    wheels.moves = edgeMoves(fitted[LeftColumn], fitted[RightColumn], spacer);
    wheels.sections = {wheelSection(fitted[LeftColumn], 0, tyreDiameters[LeftColumn]),
        wheelSection(fitted[RightColumn], spacer, tyreDiameters[RightColumn])};
    return wheels;
}

} // namespace

SheetFigures sheetFigures(const TyreSize &left, const TyreSize &right, Season season)
{
    return sheetFigures(
        SheetInputs{.tyres = {SheetTyre{markedTyre(left)}, SheetTyre{markedTyre(right)}}, .season = season});
}

SheetFigures sheetFigures(const SheetInputs &inputs)
{
    const SheetTyre &leftTyre = inputs.tyres[LeftColumn];
    const SheetTyre &rightTyre = inputs.tyres[RightColumn];
    const std::optional<PlacardPressures> &placard = inputs.placard;
    Season season = inputs.season;
    const TyreSize &left = leftTyre.size;
    const TyreSize &right = rightTyre.size;
    SheetFigures sheet;
    sheet.comparison = compare(figuresOf(left), figuresOf(right));
    const TyreFigures &l = sheet.comparison.tyres[LeftColumn];
    const TyreFigures &r = sheet.comparison.tyres[RightColumn];
    const auto change
        = [](float from, float to) { return static_cast<float>(static_cast<double>(to) - static_cast<double>(from)); };
    sheet.diameterChange = change(l.diameter, r.diameter);
    sheet.widthChange = change(left.width, right.width);
    sheet.sidewallChange = change(l.sidewallHeight, r.sidewallHeight);
    sheet.circumferenceChange = change(l.circumference, r.circumference);
    sheet.clearanceChange = static_cast<float>(static_cast<double>(sheet.diameterChange) / 2.0);
    for (std::size_t i = 0; i < speedometerReadings.size(); ++i) {
        const int shown = speedometerReadings[i];
        sheet.speeds[i] = {shown, trueSpeed(static_cast<float>(shown), l.diameter, r.diameter)};
    }
    // A larger tyre covers more ground per turn than the speedometer counts.
    // Judged on the speeds as the table shows them, to the tenth: a gap the
    // table cannot show is none the driver could see either.
    for (const SpeedReading &speed : sheet.speeds) {
        const std::int64_t actual = tenthsShown(speed.actual);
        const std::int64_t shown = std::int64_t{speed.shown} * 10;
        sheet.readsBelowActual = sheet.readsBelowActual || actual > shown;
        sheet.readsAboveActual = sheet.readsAboveActual || actual < shown;
    }
    sheet.odometerDistance = trueSpeed(static_cast<float>(odometerReading), l.diameter, r.diameter);
    sheet.inputs = inputs;
    if (placard) {
        sheet.pressures[0] = pressureFor(leftTyre.marking, rightTyre.marking, placard->front);
        sheet.pressures[1] = pressureFor(leftTyre.marking, rightTyre.marking, placard->rear.value_or(placard->front));
    }
    // Winter tyres are winter tyres whether or not the box was ticked, and
    // the sheet says so either way: a window ticks its box from the marking.
    sheet.winterFromMarking = rightTyre.marking.winter();
    if (sheet.winterFromMarking)
        season = Season::Winter;
    sheet.verdict = equivalenceVerdict(left, right, season);
    sheet.speedometerToCheck = sheet.readsBelowActual && !sheet.verdict.diameter.met;
    sheet.markings = {leftTyre.marking, rightTyre.marking};
    sheet.load = loadCriterion(leftTyre.marking, rightTyre.marking);
    sheet.speed = speedCriterion(leftTyre.marking, rightTyre.marking, season);
    // Sizes in the tables carry no C; a light truck's rim says it.
    sheet.ruleApplies = passengerRuleApplies(leftTyre.marking, rightTyre.marking);
    if (leftTyre.wheel && rightTyre.wheel)
        sheet.wheels = wheelFigures(
            {*leftTyre.wheel, *rightTyre.wheel}, sheet.markings, inputs.spacer, {l.diameter, r.diameter});
    return sheet;
}

} // namespace tyrecompare
