// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_sheet.h"

#include "equivalent_sizes.h"
#include "number_text.h"
#include "size_designation.h"

#include <cmath>
#include <cstdint>

namespace tyrecompare {

SheetTyre sheetTyre(const TyreSize &size)
{
    return {size, sizeMarking(designationOf(size)), std::nullopt};
}

Verdict SheetFigures::overall() const
{
    if (!scope.applies)
        return Verdict::NotApplicable;
    const bool met = verdict.diameter.met && verdict.width.met && verdict.wheelSize.met
        && load.outcome != Outcome::NotMet && speed.outcome != Outcome::NotMet;
    if (!met)
        return Verdict::NotEquivalent;
    return load.outcome == Outcome::Unknown || speed.outcome == Outcome::Unknown ? Verdict::Conditional
                                                                                 : Verdict::Equivalent;
}

SheetFigures sheetFigures(const TyreSize &left, const TyreSize &right, Season season)
{
    return sheetFigures(sheetTyre(left), sheetTyre(right), season);
}

SheetFigures sheetFigures(const SheetTyre &leftTyre, const SheetTyre &rightTyre, Season season, double spacer)
{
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
    sheet.verdict = equivalenceVerdict(left, right, season);
    sheet.markings = {leftTyre.marking, rightTyre.marking};
    sheet.load = loadCriterion(leftTyre.marking, rightTyre.marking);
    sheet.speed = speedCriterion(leftTyre.marking, rightTyre.marking, season);
    // Sizes in the tables carry no C; a light truck's rim says it.
    sheet.scope = passengerRuleScope(leftTyre.marking, rightTyre.marking, ".");
    if (leftTyre.wheel && rightTyre.wheel) {
        WheelFigures wheels;
        wheels.wheels = {*leftTyre.wheel, *rightTyre.wheel};
        wheels.spacer = spacer;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const SizeDesignation &tyre = sheet.markings[c].size;
            wheels.ranges[c] = rimRangeFor(tyre.width, tyre.ratio);
            wheels.sectionWidths[c] = sectionWidthOnRim(tyre.width, tyre.ratio, wheels.wheels[c].widthHalfInches);
        }
        wheels.moves = edgeMoves({wheels.wheels[LeftColumn], sheet.markings[LeftColumn].size},
            {wheels.wheels[RightColumn], sheet.markings[RightColumn].size}, spacer);
        sheet.wheels = wheels;
    }
    return sheet;
}

namespace {

std::string oneDecimal(float value, std::string_view separator)
{
    return std::string(formatOneDecimal(value, separator));
}

// A change with its sign, "+2,4" or "-11,5"; none for nothing.
std::string signedOneDecimal(float value, std::string_view separator)
{
    std::string text = oneDecimal(value, separator);
    if (text.front() != '-' && tenthsShown(value) != 0)
        text.insert(text.begin(), '+');
    return text;
}

std::string general(double value, std::string_view separator)
{
    return std::string(formatGeneral(static_cast<float>(value), separator));
}

std::string signedGeneral(double value, std::string_view separator)
{
    std::string text = general(value, separator);
    if (value > 0)
        text.insert(text.begin(), '+');
    return text;
}

std::string yesNo(bool yes)
{
    return yes ? "oui" : "non";
}

// A change in percent with its sign, "+10.6%"; none for nothing.
std::string signedPercent(float fraction, std::string_view separator)
{
    std::string text(formatPercent(fraction, separator));
    if (text.front() != '-' && tenthsShown(fraction * 100.0f) != 0)
        text.insert(text.begin(), '+');
    return text;
}

// Every diameter the tables form is a whole number of tenths of a millimetre
// (widths and ratios are multiples of 5, rims whole or half inches), so the
// interval is written as the tenths it holds: its ends rounded inwards.
// Rounded to the nearest, an end could read as the very diameter it leaves
// out ("626,0 mm, de 610,2 à 626,0 mm : non").
std::string diameterBound(double millimetres, bool low, std::string_view separator)
{
    // The ends are exact to a thousandth of a millimetre; the margin only
    // absorbs the binary error of the division that made them.
    const double tenths = millimetres * 10.0;
    const double inwards = low ? std::ceil(tenths - 1e-6) : std::floor(tenths + 1e-6);
    return oneDecimal(static_cast<float>(inwards / 10.0), separator);
}

std::string criterionText(
    const char *what, const std::string &value, const std::string &low, const std::string &high, bool met)
{
    return std::string(what) + " : " + value + ", de " + low + " à " + high + " : " + yesNo(met);
}

// "5,5 à 7,5 pouces"
std::string halfInches(int halfInches, std::string_view separator)
{
    return general(halfInches / 2.0, separator);
}

// "+13,7 mm vers l’extérieur": a move, its sign said in words too.
std::string moveText(double millimetres, std::string_view separator, const char *positive, const char *negative)
{
    const auto value = static_cast<float>(millimetres);
    std::string text = signedOneDecimal(value, separator) + " mm";
    if (tenthsShown(value) != 0)
        text += std::string(" ") + (value > 0 ? positive : negative);
    return text;
}

void addWheels(SheetText &text, const WheelFigures &wheels, std::string_view separator)
{
    text.wheelTitle = "Jantes";
    std::array<std::string, columnCount> wheel, approved, measuring, fits, width;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const RimRange &range = wheels.ranges[c];
        wheel[c] = wheelText(wheels.wheels[c]);
        approved[c] = halfInches(range.lowestHalfInches, separator) + " à "
            + halfInches(range.highestHalfInches, separator) + " pouces";
        measuring[c] = halfInches(range.measuringHalfInches, separator) + " pouces";
        fits[c] = yesNo(range.contains(wheels.wheels[c].widthHalfInches));
        width[c] = oneDecimal(static_cast<float>(wheels.sectionWidths[c]), separator) + " mm";
    }
    const auto widthChange = static_cast<float>(wheels.sectionWidths[RightColumn] - wheels.sectionWidths[LeftColumn]);
    text.wheelRows = {
        {"Jante", wheel[LeftColumn], wheel[RightColumn], ""},
        {"Jantes homologuées", approved[LeftColumn], approved[RightColumn], ""},
        {"Jante de mesure", measuring[LeftColumn], measuring[RightColumn], ""},
        {"Homologué sur cette jante", fits[LeftColumn], fits[RightColumn], ""},
        {"Largeur sur cette jante", width[LeftColumn], width[RightColumn],
            signedOneDecimal(widthChange, separator) + " mm"},
    };
    const EdgeMoves &moves = wheels.moves;
    text.moves = {
        "Bord extérieur de la jante : " + moveText(moves.rimOuter, separator, "vers l’extérieur", "vers l’intérieur"),
        "Bord intérieur de la jante : "
            + moveText(moves.rimInner, separator, "vers la suspension", "en s’éloignant de la suspension"),
        "Bord extérieur du pneu : " + moveText(moves.tyreOuter, separator, "vers l’extérieur", "vers l’intérieur"),
        "Bord intérieur du pneu : "
            + moveText(moves.tyreInner, separator, "vers la suspension", "en s’éloignant de la suspension"),
        "Voie : " + moveText(moves.track, separator, "plus large", "plus étroite") + " par essieu"
            + (wheels.spacer != 0 ? " (avec une cale de " + general(wheels.spacer, separator) + " mm sous chaque roue)"
                                  : std::string()),
    };
    text.wheelNote = "Largeurs de jante homologuées estimées d’après la série et la largeur du pneu : la jante de "
                     "mesure ETRTO, plus ou moins un pouce. La liste du fabricant du pneu prévaut.";
}

} // namespace

SheetText sheetText(const SheetFigures &sheet, std::string_view separator)
{
    const TyreFigures &l = sheet.comparison.tyres[LeftColumn];
    const TyreFigures &r = sheet.comparison.tyres[RightColumn];
    const auto mm = [separator](float value) { return oneDecimal(value, separator) + " mm"; };
    const auto mmChange = [separator](float value) { return signedOneDecimal(value, separator) + " mm"; };

    SheetText text;
    text.title = "Fiche de comparaison";
    text.leftHeading = "Pneu d’origine (gauche)";
    text.rightHeading = "Pneu de remplacement (droite)";
    text.changeHeading = "Écart";
    // A designation is written as on the tyre, with its point.
    text.leftSize = std::string(sizeText(l.size));
    text.rightSize = std::string(sizeText(r.size));

    const TyreMarking &leftMarking = sheet.markings[LeftColumn];
    const TyreMarking &rightMarking = sheet.markings[RightColumn];
    text.leftMarking = markingText(leftMarking);
    text.rightMarking = markingText(rightMarking);
    text.rows = {
        {"Dimension", text.leftMarking, text.rightMarking, ""},
        {"Largeur", general(l.size.width, separator) + " mm", general(r.size.width, separator) + " mm",
            signedGeneral(sheet.widthChange, separator) + " mm"},
        {"Hauteur de flanc", mm(l.sidewallHeight), mm(r.sidewallHeight), mmChange(sheet.sidewallChange)},
        {"Diamètre", mm(l.diameter), mm(r.diameter),
            mmChange(sheet.diameterChange) + " (" + signedPercent(sheet.comparison.change, separator) + ")"},
        {"Circonférence", mm(l.circumference), mm(r.circumference), mmChange(sheet.circumferenceChange)},
        {"Tours par kilomètre", oneDecimal(l.revolutionsPerKilometre, separator),
            oneDecimal(r.revolutionsPerKilometre, separator), ""},
    };
    // What the sidewalls say beyond the size, when either says it.
    if (leftMarking.loadIndex || rightMarking.loadIndex)
        text.rows.push_back({"Charge par pneu", loadFigureText(leftMarking.loadIndex, separator),
            loadFigureText(rightMarking.loadIndex, separator), ""});
    if (sheet.speed.original || sheet.speed.candidate)
        text.rows.push_back(
            {"Vitesse maximale", speedFigureText(sheet.speed.original), speedFigureText(sheet.speed.candidate), ""});
    text.changeNote = "Écarts par rapport au pneu d’origine.";
    if (tenthsShown(sheet.clearanceChange) == 0)
        text.clearance = "Garde au sol : inchangée.";
    else
        text.clearance = "Garde au sol : " + mmChange(sheet.clearanceChange) + " (la moitié de l’écart de diamètre).";

    text.speedTitle = "Compteur réglé pour le pneu d’origine";
    text.shownLabel = "Le compteur indique (km/h)";
    text.actualLabel = "Vitesse réelle (km/h)";
    for (const SpeedReading &speed : sheet.speeds) {
        text.shownSpeeds.push_back(std::to_string(speed.shown));
        text.actualSpeeds.push_back(oneDecimal(speed.actual, separator));
    }
    if (sheet.readsBelowActual) {
        const SpeedReading &fastest = sheet.speeds.back();
        text.speedRemark = "Attention : avec le pneu de remplacement, le compteur indique moins que la vitesse réelle. "
                           "À "
            + std::to_string(fastest.shown) + " km/h au compteur, la voiture roule à "
            + oneDecimal(fastest.actual, separator) + " km/h, soit "
            + oneDecimal(static_cast<float>(static_cast<double>(fastest.actual) - fastest.shown), separator)
            + " km/h de plus. Un compteur homologué (règlement ONU n° 39) ne doit jamais indiquer moins que la "
              "vitesse réelle : tenez-en compte, ou faites-le régler pour ces pneus.";
    } else if (sheet.readsAboveActual)
        text.speedRemark = "Le compteur indique plus que la vitesse réelle, ce qui est permis.";
    else if (tenthsShown(r.diameter) != tenthsShown(l.diameter))
        text.speedRemark = "Le compteur indique la vitesse réelle, au dixième de km/h près.";
    else
        text.speedRemark = "Le compteur indique la vitesse réelle.";

    const EquivalenceVerdict &verdict = sheet.verdict;
    const bool winter = verdict.season == Season::Winter;
    text.ruleTitle = winter ? "Règle d’équivalence TNPF, pneus hiver (M+S)" : "Règle d’équivalence TNPF, pneus été";
    std::string verdictWords;
    switch (sheet.overall()) {
    case Verdict::Equivalent:
        verdictWords = "oui";
        break;
    case Verdict::Conditional: {
        const bool load = sheet.load.outcome == Outcome::Unknown;
        const bool speed = sheet.speed.outcome == Outcome::Unknown;
        verdictWords = std::string("oui, sous réserve de ") + (load ? "a)" : "") + (load && speed ? " et " : "")
            + (speed ? "e)" : "");
        break;
    }
    case Verdict::NotEquivalent:
        verdictWords = "non";
        break;
    case Verdict::NotApplicable:
        verdictWords = "non applicable";
        break;
    }
    text.verdict = "Équivalence TNPF : " + verdictWords;
    text.criteria = {
        loadCriterionText(sheet.load, separator),
        "b) "
            + criterionText("Diamètre", mm(static_cast<float>(verdict.diameter.value)),
                diameterBound(verdict.diameter.low, true, separator),
                diameterBound(verdict.diameter.high, false, separator) + " mm", verdict.diameter.met),
        "c) "
            + criterionText("Largeur", signedGeneral(verdict.width.value, separator) + " mm",
                signedGeneral(verdict.width.low, separator), signedGeneral(verdict.width.high, separator) + " mm",
                verdict.width.met),
        "d) "
            + criterionText("Jante", inchesText(verdict.wheelSize.value, separator, true),
                signedGeneral(verdict.wheelSize.low, separator), inchesText(verdict.wheelSize.high, separator, true),
                verdict.wheelSize.met),
        speedCriterionText(sheet.speed),
    };
    if (!sheet.scope.applies)
        text.ruleNote = passengerRuleScope(leftMarking, rightMarking, separator).reason;
    if (sheet.load.outcome == Outcome::Unknown)
        text.reminders.push_back("Vérifiez sur les flancs que l’indice de charge du pneu de remplacement est au moins "
                                 "celui du pneu d’origine, ou donnez les marquages entiers (par exemple "
                                 "205/55 R16 91V).");
    if (sheet.speed.outcome == Outcome::Unknown)
        text.reminders.push_back(sheet.speed.openEnded
                ? "Demandez au fabricant du pneu jusqu’à quelle vitesse va le pneu marqué ZR."
                : "Vérifiez sur les flancs que le symbole de vitesse du pneu de remplacement est au moins celui du "
                  "pneu d’origine (en hiver, au moins Q).");
    if (const std::string reminder = speedReminderText(sheet.speed); !reminder.empty())
        text.reminders.push_back(reminder);
    text.legalNote = "a) et e) : arrêté du 24 octobre 1994 relatif aux pneumatiques, art. 3.4, qui interdit de monter "
                     "« des pneumatiques sur lesquels figurent un indice de capacité de charge ou un symbole de "
                     "catégorie de vitesse inférieurs aux capacités maximales prévues par le constructeur du "
                     "véhicule » ; pour des pneus hiver (M+S), un symbole plus bas est admis, au moins Q, avec une "
                     "étiquette rappelant leur vitesse maximale en vue du conducteur.";

    if (sheet.wheels)
        addWheels(text, *sheet.wheels, separator);
    return text;
}

std::vector<std::string> SheetText::lines() const
{
    std::vector<std::string> all = {title, leftHeading + " : " + leftSize, rightHeading + " : " + rightSize};
    const auto addRows = [this, &all](const std::vector<SheetRow> &table) {
        for (const SheetRow &row : table) {
            std::string line = row.label + " : " + row.left + " ; " + row.right;
            if (!row.change.empty())
                line += " ; " + changeHeading + " " + row.change;
            all.push_back(line);
        }
    };
    addRows(rows);
    all.push_back(changeNote);
    all.push_back(clearance);
    all.push_back(speedTitle);
    for (std::size_t i = 0; i < shownSpeeds.size(); ++i)
        all.push_back(shownSpeeds[i] + " km/h au compteur : " + actualSpeeds[i] + " km/h réels");
    all.push_back(speedRemark);
    all.push_back(ruleTitle);
    all.push_back(verdict);
    all.insert(all.end(), criteria.begin(), criteria.end());
    if (!ruleNote.empty())
        all.push_back(ruleNote);
    all.insert(all.end(), reminders.begin(), reminders.end());
    all.push_back(legalNote);
    if (!wheelTitle.empty()) {
        all.push_back(wheelTitle);
        addRows(wheelRows);
        all.insert(all.end(), moves.begin(), moves.end());
        all.push_back(wheelNote);
    }
    return all;
}

} // namespace tyrecompare
