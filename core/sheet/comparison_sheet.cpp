// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_sheet.h"

#include "approved_rims.h"
#include "list_text.h"
#include "number_text.h"
#include "terms.h"
#include "tyre_marking.h"

#include <cmath>
#include <utility>

namespace tyrecompare {

namespace {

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
    return formatOneDecimal(static_cast<float>(inwards / 10.0), separator);
}

// A criterion that holds a value within a range, as the rule's column reads
// it: "b) Diamètre : 617,5 mm, de 599,8 à 613,2 mm : non".
std::string rangeCriterionText(
    Criterion criterion, const std::string &value, const std::string &low, const std::string &high, bool met)
{
    return criterionHead(criterion) + " : " + value + ", de " + low + " à " + high + " : " + yesNo(met);
}

// "13,7 mm vers l’extérieur", "1,2 mm plus loin de la suspension": a move
// as a distance and its direction in words, never a sign as well; `none`
// when it rounds to nothing.
std::string moveText(
    double millimetres, std::string_view separator, const char *positive, const char *negative, const char *none)
{
    const auto value = static_cast<float>(millimetres);
    if (tenthsShown(value) == 0)
        return none;
    return formatOneDecimal(std::fabs(value), separator) + " mm " + (value > 0 ? positive : negative);
}

// A speed symbol as text, "V".
std::string symbolText(char symbol)
{
    return std::string(1, symbol);
}

// The verdict's line: under condition, only a) and e) can be unknown.
std::string verdictText(const SheetFigures &sheet)
{
    const Verdict verdict = sheet.overall();
    if (verdict != Verdict::Conditional)
        return verdictWord(verdict);
    std::vector<std::string> unknown;
    if (sheet.load.outcome == Outcome::Unknown)
        unknown.push_back(criterionMark(Criterion::Load));
    if (sheet.speed.outcome == Outcome::Unknown)
        unknown.push_back(criterionMark(Criterion::Speed));
    return verdictWord(verdict) + " de " + joined(unknown);
}

// The rows a comparison's figures' table leaves to a section of their own:
// the mountain law comes under its heading, with its rule beneath. The
// candidates' original, one tyre alone, lists it with its other figures.
constexpr std::array ownSectionRows = {FigureRow::MountainLaw};

// Each builder adds one part of the sheet, in reading order.
class DocumentBuilder
{
public:
    DocumentBuilder(const SheetFigures &sheet, std::string_view separator, const SheetOptions &options = {})
        : m_sheet(sheet)
        , m_separator(separator)
        , m_options(options)
        , m_shown(shownRows(sheet.markings, sheet.inputs.day, sheet.verdict.season))
        , m_markings{markingText(sheet.markings[LeftColumn]), markingText(sheet.markings[RightColumn])}
        , m_figureRows{tyreFigureRows(sheet.inputs.tyres[LeftColumn], sheet.inputs.day, separator),
              tyreFigureRows(sheet.inputs.tyres[RightColumn], sheet.inputs.day, separator)}
    { }

    SheetDocument build()
    {
        SheetPart part = buildPart();
        addTitle();
        add(std::move(part.conclusion));
        for (SheetSection &section : part.sections)
            add(std::move(section));
        return std::move(m_document);
    }

    SheetPart buildPart()
    {
        SheetPart part{conclusion(), {}, {}};
        addFigures();
        addSpeedometer();
        addRule();
        addMountainLaw();
        addPressures();
        if (m_sheet.wheels)
            addWheels(*m_sheet.wheels);
        addDrawing();
        part.sections = std::exchange(m_document.sections, {});
        part.said = m_said;
        return part;
    }

private:
    void add(SheetSection section) { m_document.sections.push_back(std::move(section)); }
    void paragraph(std::string text, TextTone tone = TextTone::Body)
    {
        if (!text.empty())
            add(ParagraphSection{std::move(text), tone});
    }
    // A note said once on a sheet of several candidates: false where said
    // before.
    bool sayOnce(SharedNote note)
    {
        const auto bit = static_cast<std::size_t>(note);
        if (m_options.leftOut.test(bit))
            return false;
        m_said.set(bit);
        return true;
    }
    void sharedParagraph(SharedNote note, std::string text, TextTone tone)
    {
        if (sayOnce(note))
            paragraph(std::move(text), tone);
    }
    void heading(const std::string &text)
    {
        add(HeadingSection{m_options.partName.empty() ? text : m_options.partName + " — " + text});
    }
    // The tables' columns: what a row is, the two tyres, and the change. By
    // their roles alone: on paper there is no left or right column to point
    // at.
    SheetRow columns(bool change) const
    {
        return {"", m_options.originalColumn ? tyreTitle(LeftColumn) : "",
            m_options.partName.empty() ? tyreTitle(RightColumn) : m_options.partName, change ? "Écart" : ""};
    }
    // A row of the tables from the same row of each tyre's figures.
    SheetRow row(const FigureLine &left, const FigureLine &right, std::string change = {}) const
    {
        return SheetRow{left.label, m_options.originalColumn ? left.text : "", right.text, std::move(change)};
    }
    // The replacement as this sheet's sentences name it.
    const TyreNames &names() const { return m_options.replacement; }
    std::string theTyreIn(SizeColumn c) const { return c == LeftColumn ? theTyre(c) : names().the; }
    std::string ofTheTyreIn(SizeColumn c) const { return c == LeftColumn ? ofTheTyre(c) : names().ofThe; }
    std::string replacementWheel() const { return "la roue " + names().whose; }
    // Whole millimetres, but for a flotation size's tenths.
    std::string widthChangeText() const
    {
        if (m_sheet.markings[LeftColumn].flotation || m_sheet.markings[RightColumn].flotation)
            return mmChange(m_sheet.widthChange);
        return signedGeneral(m_sheet.widthChange, m_separator) + " mm";
    }
    std::string mmChange(float value) const { return signedOneDecimal(value, m_separator) + " mm"; }

    void addTitle()
    {
        add(TitleSection{std::string(comparisonTitle)});
        if (std::optional<SheetSection> handout = handoutSection(m_sheet.inputs.handout))
            add(std::move(*handout));
        // The size as marked on the tyre: its point, its ZR, its C.
        add(ColumnsSection{{{tyreTitle(LeftColumn) + " : " + markedSizeText(m_sheet.markings[LeftColumn])},
                               {tyreTitle(RightColumn) + " : " + markedSizeText(m_sheet.markings[RightColumn])}},
            TextTone::Lead});
    }

    // What the sheet concludes, right under the tyres' names; in a part,
    // by the part's name and the candidate's marking.
    ConclusionSection conclusion()
    {
        ConclusionSection conclusion;
        const Verdict verdict = m_sheet.overall();
        const auto [answer, reason] = answerText(verdict);
        conclusion.answer = m_options.partName.empty()
            ? std::string(conclusionLead) + answer
            : m_options.partName + " (" + m_markings[RightColumn] + ") : " + answer;
        conclusion.reason = reason;
        conclusion.findings = findings();
        conclusion.verdict
            = verdict == Verdict::Equivalent && !conclusion.findings.empty() ? Verdict::Conditional : verdict;
        // tnpf.fr, "Règles de construction des tableaux d’équivalences", and
        // the guide to its table ("Tableau d’équivalence dimensionnelle des
        // pneumatiques : guide de lecture"), which names the instruction.
        if (sayOnce(SharedNote::RuleCaveat))
            conclusion.caveat
                = "TNPF : Travaux de Normalisation des Pneumatiques pour la France ; sa table des équivalences de "
                  "dimensions sert au contrôle technique (instruction IT VL F5) et ne donne que des équivalences "
                  "théoriques : seul un professionnel du pneumatique peut juger pour un véhicule donné (tnpf.fr).";
        return conclusion;
    }

    // The answer in a few words, and the rule's in a sentence.
    std::pair<std::string, std::string> answerText(Verdict verdict) const
    {
        const std::string fits
            = "Selon la table TNPF, " + names().the + " peut être monté à la place " + ofTheTyre(LeftColumn);
        switch (verdict) {
        case Verdict::Equivalent:
            return {"oui.", fits + "."};
        case Verdict::Conditional:
            return {"oui, si les flancs le confirment.",
                fits + " s’il a "
                    + (!m_sheet.load.original && !m_sheet.speed.original && m_sheet.load.outcome == Outcome::Unknown
                                && m_sheet.speed.outcome == Outcome::Unknown
                            ? "un indice de charge et un symbole de vitesse au moins égaux à ceux "
                                + ofTheTyre(LeftColumn)
                            : joined(needs(Outcome::Unknown)))
                    + "."};
        case Verdict::NotEquivalent:
            return {"non.",
                "Selon la table TNPF, " + names().the + " ne peut pas être monté à la place " + ofTheTyre(LeftColumn)
                    + " : il lui faudrait " + joined(needs(Outcome::NotMet)) + "."};
        case Verdict::NotApplicable:
            break;
        }
        return {"la table TNPF ne s’applique pas.",
            passengerRuleScope(m_sheet.markings[LeftColumn], m_sheet.markings[RightColumn], m_separator, names())
                .reason};
    }

    // What the replacement would need, for each criterion of that outcome,
    // in the rule's order: the way out the rule itself gives.
    std::vector<std::string> needs(Outcome outcome) const
    {
        const EquivalenceVerdict &verdict = m_sheet.verdict;
        const TyreSize &original = m_sheet.comparison.tyres[LeftColumn].size;
        const auto of = [outcome](bool met) { return (met ? Outcome::Met : Outcome::NotMet) == outcome; };
        std::vector<std::string> parts;
        if (m_sheet.load.outcome == outcome)
            parts.push_back(m_sheet.load.original
                    ? "un indice de charge d’au moins " + loadFigureText(m_sheet.load.original, m_separator)
                    : "un indice de charge au moins égal à celui " + ofTheTyre(LeftColumn));
        if (of(verdict.diameter.met))
            parts.push_back("un diamètre de " + diameterBound(verdict.diameter.low, true, m_separator) + " à "
                + diameterBound(verdict.diameter.high, false, m_separator) + " mm");
        if (of(verdict.width.met))
            parts.push_back("une largeur de " + generalText(original.width + verdict.width.low, m_separator) + " à "
                + generalText(original.width + verdict.width.high, m_separator) + " mm");
        if (of(verdict.wheelSize.met))
            parts.push_back("une jante de " + generalText(original.wheelSize + verdict.wheelSize.low, m_separator)
                + " à " + inchesText(original.wheelSize + verdict.wheelSize.high, m_separator));
        if (m_sheet.speed.outcome == outcome)
            parts.push_back(speedNeed());
        return parts;
    }

    // At least the original's symbol; in winter at least Q, below a faster
    // original's.
    std::string speedNeed() const
    {
        const std::optional<SpeedFigure> &original = m_sheet.speed.original;
        const bool winter = m_sheet.speed.season == Season::Winter;
        if (!original || !original->symbol || m_sheet.speed.openEnded)
            return "un symbole de vitesse au moins égal à celui " + ofTheTyre(LeftColumn)
                + (winter ? " (en hiver, au moins " + symbolText(lowestWinterSymbol) + ")" : "");
        const std::optional<int> lowestWinter = speedSymbolKmh(lowestWinterSymbol);
        const bool winterFloor = winter && lowestWinter && original->capacity.kmh > *lowestWinter;
        const char symbol = winterFloor ? lowestWinterSymbol : *original->symbol;
        const int kmh = winterFloor ? *lowestWinter : original->capacity.kmh;
        return "au moins le symbole de vitesse " + symbolText(symbol) + " (" + std::to_string(kmh) + " km/h)";
    }

    // What else the sheet found that changes the answer, each in a line.
    std::vector<std::string> findings() const
    {
        std::vector<std::string> found;
        const TyreMarking &left = m_sheet.markings[LeftColumn];
        const TyreMarking &right = m_sheet.markings[RightColumn];
        if (left.winter() || right.winter())
            found.push_back("Loi montagne : " + mountainLawFinding(right));
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const std::optional<ManufactureDate> &made = m_sheet.markings[c].made;
            if (made && m_sheet.inputs.day.ok()) {
                const std::optional<int> months = ageInMonths(*made, m_sheet.inputs.day);
                if (made->beforeTwoThousand || (months && *months / 12 >= maximumTyreAgeYears))
                    found.push_back("Âge " + ofTheTyreIn(c) + " : " + ageText(*made, m_sheet.inputs.day) + ".");
            }
        }
        if (m_sheet.wheels)
            addWheelFindings(*m_sheet.wheels, found);
        const auto tooWeak
            = [](const PressureAdvice &advice) { return advice.outcome == PressureAdvice::Outcome::TooWeak; };
        if (m_sheet.inputs.placard && (tooWeak(m_sheet.pressures[0]) || tooWeak(m_sheet.pressures[1])))
            found.push_back("Pression : " + names().the + " ne peut pas porter la charge " + ofTheTyre(LeftColumn)
                + ", même à sa pression de référence.");
        if (m_sheet.speedometerToCheck) {
            const SpeedReading &fastest = m_sheet.speeds.back();
            found.push_back("Compteur : il indiquerait moins que la vitesse réelle ("
                + formatOneDecimal(fastest.actual, m_separator) + " km/h à " + std::to_string(fastest.shown)
                + " km/h au compteur) : faites-le vérifier ou régler.");
        }
        return found;
    }

    std::string mountainLawFinding(const TyreMarking &marking) const
    {
        const std::string &tyre = names().the;
        const std::string equipment = "équipement d’" + std::string(seasonWord(Season::Winter));
        if (marking.alpine && marking.mudAndSnow)
            return tyre + " compte comme " + equipment + " (3PMSF et M+S).";
        if (marking.alpine)
            return tyre + " compte comme " + equipment + " si son flanc porte aussi M+S (3PMSF lu).";
        if (marking.mudAndSnow)
            return tyre + " ne compte pas comme " + equipment
                + " : M+S seul ne suffit plus, il faut aussi le symbole alpin (3PMSF).";
        if (marking.loadIndex || marking.speedSymbol)
            return tyre + " ne compte pas comme " + equipment + " (ni M+S ni 3PMSF).";
        return "le marquage " + names().ofThe + " ne dit pas s’il compte comme " + equipment + " (3PMSF et M+S).";
    }

    void addWheelFindings(const WheelFigures &wheels, std::vector<std::string> &found) const
    {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const RimRange &range = wheels.ranges[c];
            const int width = wheels.wheels[c].widthHalfInches;
            if (!range.contains(width))
                found.push_back("Jante : " + theTyreIn(c) + " n’est pas admis sur une jante de "
                    + halfInchesText(width, m_separator)
                    + " de large (admises : " + halfInches(range.lowestHalfInches, m_separator) + " à "
                    + halfInchesText(range.highestHalfInches, m_separator)
                    + (range.source == RimSource::Etrto ? "" : ", estimé") + ").");
        }
        const std::optional<BoltPattern> &from = wheels.wheels[LeftColumn].bolts;
        const std::optional<BoltPattern> &to = wheels.wheels[RightColumn].bolts;
        if (from && to && !(*from == *to))
            found.push_back("Jante : les perçages diffèrent (" + boltText(*from) + " contre " + boltText(*to)
                + ") : " + replacementWheel() + " ne se monte pas sur ce moyeu.");
        if (const double move = wheelMove(wheels); move != 0)
            found.push_back("Roues : " + wheelPlaceText(move) + ", plus que l’usuel (voyez « Jantes »).");
    }

    // How far the replacement wheel's centre plane moves out (+) or in
    // from the original's, when more than usual; else 0.
    static double wheelMove(const WheelFigures &wheels)
    {
        const double move = wheels.moves.track / 2;
        return std::fabs(move) > usualWheelMoveMillimetres + 1e-9 ? move : 0;
    }

    std::string wheelMoveText(double move) const
    {
        return formatOneDecimal(static_cast<float>(std::fabs(move)), m_separator) + " mm plus "
            + (move > 0 ? "à l’extérieur" : "à l’intérieur");
    }

    // "la roue de remplacement se place 12,5 mm plus à l’extérieur que celle
    // d’origine": where the summary and the caution both say it sits.
    std::string wheelPlaceText(double move) const
    {
        return replacementWheel() + " se place " + wheelMoveText(move) + " que celle "
            + std::string(tyreRole(LeftColumn));
    }

    // One sentence where the replacement wheel sits further from the
    // original's place than usual, with where the limits come from: a rim
    // or a tyre that stands out of the body is a major defect at the
    // contrôle technique since 20 May 2018 (blog.allopneus.com, "Nouvelle
    // règlementation du contrôle technique au niveau des pneumatiques", with
    // Autosur), and the track is the car's approval's.
    std::string wheelCautionText(const WheelFigures &wheels) const
    {
        const double move = wheelMove(wheels);
        if (move == 0)
            return {};
        const bool offsetMoved
            = wheels.wheels[LeftColumn].offsetMillimetres != wheels.wheels[RightColumn].offsetMillimetres;
        const std::string cause = wheels.spacer != 0 ? (offsetMoved ? "la cale et le déport" : "la cale") : "le déport";
        return "Attention : par " + cause + ", " + wheelPlaceText(move) + ", au-delà des "
            + generalText(usualWheelMoveMillimetres, m_separator) + " mm par roue que le programme tient pour usuels "
            + "(estimé) : "
            + (move > 0 ? "vérifiez que la jante et le pneu restent sous l’aile (une jante ou un pneu qui dépasse de "
                          "la carrosserie est une défaillance majeure au contrôle technique depuis le 20 mai 2018)"
                        : "vérifiez que la jante et le pneu ne touchent ni la suspension ni les freins")
            + ", et que la voie reste celle de la réception du véhicule (certificat de conformité), faute de quoi "
              "il faut l’accord du constructeur ou une nouvelle réception.";
    }

    void addFigures()
    {
        addFigureTable();
        addFigureNotes();
    }

    void addFigureTable()
    {
        const TyreFigureRows &l = m_figureRows[LeftColumn];
        const TyreFigureRows &r = m_figureRows[RightColumn];
        // In the order of TyreFigureRows::size; the turns per kilometre
        // need no change, the diameter's already says it.
        const std::array<std::string, sizeFigureCount> changes = {widthChangeText(), mmChange(m_sheet.sidewallChange),
            mmChange(m_sheet.diameterChange) + " (" + signedPercentText(m_sheet.comparison.change, m_separator) + ")",
            mmChange(m_sheet.circumferenceChange), ""};
        TableSection table;
        table.heading = columns(true);
        table.rows = {row({"Dimension", m_markings[LeftColumn]}, {"", m_markings[RightColumn]})};
        for (std::size_t f = 0; f < sizeFigureCount; ++f)
            table.rows.push_back(row(l.size[f], r.size[f], changes[f]));
        // What the sidewalls say beyond the size, when either says it, less
        // the rows that have a section of their own.
        ShownRows listed = m_shown;
        for (const FigureRow own : ownSectionRows)
            listed.show(own, false);
        for (const FigureRow f : listed.inOrder())
            table.rows.push_back(row(l[f], r[f]));
        add(std::move(table));
    }

    // What the figures' table leaves to a sentence: the clearance, and the
    // rows that need their reading explained.
    void addFigureNotes()
    {
        const TyreMarking &left = m_sheet.markings[LeftColumn];
        const TyreMarking &right = m_sheet.markings[RightColumn];
        sharedParagraph(
            SharedNote::ChangesReading, "Écarts par rapport au " + tyreName(LeftColumn) + ".", TextTone::Quiet);
        if (tenthsShown(m_sheet.clearanceChange) == 0)
            paragraph("Garde au sol : inchangée.");
        else
            paragraph("Garde au sol : " + mmChange(m_sheet.clearanceChange) + " (la moitié de l’écart de diamètre).");
        if (m_shown[FigureRow::Made])
            sharedParagraph(SharedNote::TyreAge, tyreAgeAdviceText(), TextTone::Fine);
        if (left.dualLoadIndex || right.dualLoadIndex)
            sharedParagraph(SharedNote::DualLoad, dualLoadText(), TextTone::Fine);
    }

    void addSpeedometer()
    {
        heading("Compteur réglé pour " + theTyre(LeftColumn));
        SpeedometerSection table{"Le compteur indique (km/h)", "Vitesse réelle (km/h)", {}, {}};
        for (const SpeedReading &speed : m_sheet.speeds) {
            table.shown.push_back(std::to_string(speed.shown));
            table.actual.push_back(formatOneDecimal(speed.actual, m_separator));
        }
        add(std::move(table));
        const TyreFigures &l = m_sheet.comparison.tyres[LeftColumn];
        const TyreFigures &r = m_sheet.comparison.tyres[RightColumn];
        if (m_sheet.readsBelowActual) {
            addReadsBelowActual();
        } else if (m_sheet.readsAboveActual) {
            paragraph("Le compteur indique plus que la vitesse réelle, ce qui est permis.");
        } else if (tenthsShown(r.diameter) != tenthsShown(l.diameter)) {
            paragraph("Le compteur indique la vitesse réelle, au dixième de km/h près.");
        } else {
            paragraph("Le compteur indique la vitesse réelle.");
        }
        paragraph("Compteur kilométrique : pour " + thousands(odometerReading) + " km affichés, la voiture parcourt "
            + thousands(static_cast<int>(std::lround(m_sheet.odometerDistance))) + " km.");
    }

    // A speedometer that reads below the true speed: by how much, and what
    // the law asks of it. In proportion: the driver is asked to act only
    // beyond the diameter the rule admits (speedometerToCheck).
    void addReadsBelowActual()
    {
        const SpeedReading &fastest = m_sheet.speeds.back();
        const bool toCheck = m_sheet.speedometerToCheck;
        paragraph(std::string(toCheck ? "Attention : avec " : "Avec ") + names().the
            + ", le compteur indique moins que la vitesse réelle : à " + std::to_string(fastest.shown)
            + " km/h au compteur, la voiture roule à " + formatOneDecimal(fastest.actual, m_separator) + " km/h, soit "
            + formatOneDecimal(static_cast<float>(static_cast<double>(fastest.actual) - fastest.shown), m_separator)
            + " km/h (" + percentText(m_sheet.comparison.change, m_separator) + ") de plus. "
            + (toCheck ? "Un compteur homologué ne doit jamais indiquer moins que la vitesse réelle (règlement "
                         "ONU n° 39, § 5.3) : faites-le vérifier ou régler pour ces pneus."
                       : "Un compteur homologué indique au moins la vitesse réelle, et jusqu’à " + wholePercentText(10)
                        + " plus 4 km/h de plus (règlement ONU n° 39, § 5.3) : un écart aussi faible ne demande "
                          "pas de le faire régler."));
        sharedParagraph(SharedNote::SpeedometerLaw,
            "Règlement ONU n° 39, § 5.3 : 0 ≤ V1 − V2 ≤ 0" + std::string(m_separator)
                + "1 V2 + 4 km/h, V1 la vitesse affichée, V2 la vraie. Seuil du programme (estimé) : faire "
                  "vérifier le compteur hors du diamètre que la règle TNPF admet (critère "
                + std::string(termsOf(Criterion::Diameter).letter) + ", de "
                + diameterBound(m_sheet.verdict.diameter.low, true, m_separator) + " à "
                + diameterBound(m_sheet.verdict.diameter.high, false, m_separator)
                + " mm), que le contrôle technique tient pour équivalent.",
            TextTone::Fine);
    }

    void addRule()
    {
        const EquivalenceVerdict &verdict = m_sheet.verdict;
        const bool winter = verdict.season == Season::Winter;
        heading("Règle d’équivalence TNPF, " + seasonTyres(verdict.season) + (winter ? " (M+S)" : ""));
        add(VerdictSection{"Équivalence TNPF : " + verdictText(m_sheet), m_sheet.overall()});
        add(ColumnsSection{{{
            loadCriterionText(m_sheet.load, m_separator),
            rangeCriterionText(Criterion::Diameter, mmText(static_cast<float>(verdict.diameter.value), m_separator),
                diameterBound(verdict.diameter.low, true, m_separator),
                diameterBound(verdict.diameter.high, false, m_separator) + " mm", verdict.diameter.met),
            rangeCriterionText(Criterion::Width, signedGeneral(verdict.width.value, m_separator) + " mm",
                signedGeneral(verdict.width.low, m_separator), signedGeneral(verdict.width.high, m_separator) + " mm",
                verdict.width.met),
            rangeCriterionText(Criterion::WheelSize, inchesText(verdict.wheelSize.value, m_separator, true),
                signedGeneral(verdict.wheelSize.low, m_separator),
                inchesText(verdict.wheelSize.high, m_separator, true), verdict.wheelSize.met),
            speedCriterionText(m_sheet.speed),
        }}});
        if (!m_sheet.ruleApplies)
            paragraph(
                passengerRuleScope(m_sheet.markings[LeftColumn], m_sheet.markings[RightColumn], m_separator, names())
                    .reason,
                TextTone::Warning);
        addRuleReminders();
        sharedParagraph(SharedNote::MarkingLaw,
            criterionMark(Criterion::Load) + " et " + criterionMark(Criterion::Speed)
                + " : arrêté du 24 octobre 1994 relatif aux pneumatiques, art. 3.4, qui interdit de monter "
                  "« des pneumatiques sur lesquels figurent un indice de capacité de charge ou un symbole de "
                  "catégorie de vitesse inférieurs aux capacités maximales prévues par le constructeur du "
                  "véhicule » ; pour des "
                + seasonTyres(Season::Winter) + " (M+S), un symbole plus bas est admis, au moins "
                + symbolText(lowestWinterSymbol)
                + ", avec une étiquette rappelant leur vitesse maximale en vue du conducteur.",
            TextTone::Fine);
    }

    // What the criteria leave to remember: why a marking chose the winter
    // rule, the load at the top speed, a ZR tyre's speed, the label the
    // snow-tyre exception asks for.
    void addRuleReminders()
    {
        std::vector<std::string> reminders;
        if (m_sheet.winterFromMarking)
            reminders.push_back(winterMarkingText(m_sheet.markings[RightColumn], names()));
        if (m_shown[FigureRow::TopSpeedLoad] && sayOnce(SharedNote::LoadReduction))
            reminders.push_back(loadReductionNote());
        // An unknown index or symbol is said by its criterion and by the
        // conclusion; only a ZR symbol, which the marking leaves open, asks more.
        if (m_sheet.speed.outcome == Outcome::Unknown && m_sheet.speed.openEnded)
            reminders.push_back("Demandez au fabricant du pneu jusqu’à quelle vitesse va le pneu marqué ZR.");
        if (std::string reminder = speedReminderText(m_sheet.speed); !reminder.empty())
            reminders.push_back(std::move(reminder));
        if (!reminders.empty())
            add(ColumnsSection{{std::move(reminders)}, TextTone::Note});
    }

    void addDrawing()
    {
        const std::string name = m_options.partName.empty() ? "Remplacement" : m_options.partName;
        add(DrawingSection{{"Origine : " + m_markings[LeftColumn], name + " : " + m_markings[RightColumn]},
            m_sheet.comparison.tyres, m_sheet.wheels});
    }

    // What to inflate the replacement to, when the placard's pressures are
    // given.
    void addPressures()
    {
        if (!m_sheet.inputs.placard) {
            addPressureHint();
            return;
        }
        heading("Pression de gonflage pour la même charge");
        addPressureTable();
        addPressureNotes();
    }

    // Without the placard's pressure, what to give for the pressure at the
    // same load, and where.
    void addPressureHint()
    {
        // A light truck's pressure is its maker's table's, placard or not.
        if (!m_sheet.ruleApplies)
            return;
        const std::array<TyreMarking, columnCount> &markings = m_sheet.markings;
        const bool marked = markings[LeftColumn].loadIndex && markings[RightColumn].loadIndex;
        // The example in the size of a tyre whose load index is missing,
        // to be copied and put right from the sidewall.
        const std::string example
            = exampleMarkingText(markings[markings[LeftColumn].loadIndex ? RightColumn : LeftColumn]);
        const std::string sep(m_separator);
        sharedParagraph(marked ? SharedNote::PressureHint : SharedNote::MarkingsAndPressureHint,
            std::string("Pression pour la même charge : donnez ")
                + (marked ? "" : "les marquages entiers (" + example + ") et ")
                + "la pression de la plaque du véhicule, en bar (2" + sep + "2 par exemple, ou 2" + sep + "2/2" + sep
                + "5 pour l’avant puis l’arrière).",
            TextTone::Note);
    }

    void addPressureTable()
    {
        TableSection table;
        table.heading = columns(false);
        const std::vector<FigureLine> left = pressureFigureRows(m_sheet, LeftColumn, m_separator);
        const std::vector<FigureLine> right = pressureFigureRows(m_sheet, RightColumn, m_separator);
        for (std::size_t axle = 0; axle < left.size(); ++axle)
            table.rows.push_back(row(left[axle], right[axle]));
        add(std::move(table));
    }

    // Why a figure is missing or is the placard's own, what holds above
    // the load tables' speed, and how the figures were worked.
    void addPressureNotes()
    {
        const PressureAdvice &front = m_sheet.pressures[0];
        const PressureAdvice &rear = m_sheet.pressures[1];
        std::vector<std::string> notes;
        if (front.outcome == PressureAdvice::Outcome::Unknown)
            notes.push_back("Pression non calculée : " + pressureUnknownText(front, m_separator, names()) + ".");
        if (front.outcome == PressureAdvice::Outcome::TooWeak || rear.outcome == PressureAdvice::Outcome::TooWeak)
            notes.push_back(capitalised(names().the)
                + " n’est pas assez fort : même à sa pression de référence, il porte moins que " + theTyre(LeftColumn)
                + " à la pression de la plaque.");
        const bool worked
            = front.outcome != PressureAdvice::Outcome::Unknown || rear.outcome != PressureAdvice::Outcome::Unknown;
        // Above the load tables' speed (inflation.h).
        if (worked && fastTyre() && sayOnce(SharedNote::FastTyrePressure))
            notes.push_back(fastTyrePressureNote());
        if (std::string held = heldAtPlacardNote(); !held.empty())
            notes.push_back(std::move(held));
        if (!notes.empty())
            add(ColumnsSection{{std::move(notes)}, TextTone::Note});
        if (worked)
            sharedParagraph(SharedNote::PressureMethod, pressureMethodText(), TextTone::Fine);
    }

    // Above its reference the law holds the load still: where the advice is
    // then the placard's own, the sheet says why; empty where it is not.
    // Only with the placard's pressures.
    std::string heldAtPlacardNote() const
    {
        const std::optional<double> reference = referencePressure(m_sheet.markings[LeftColumn]);
        const auto heldAtPlacard = [&reference](const PressureAdvice &advice) {
            return reference && advice.outcome == PressureAdvice::Outcome::Pressure
                && advice.placard > *reference + 1e-9 && advice.pressure <= advice.placard + 1e-9;
        };
        const bool twoAxles = m_sheet.inputs.placard->rear.has_value();
        const bool frontHeld = heldAtPlacard(m_sheet.pressures[0]);
        const bool rearHeld = twoAxles && heldAtPlacard(m_sheet.pressures[1]);
        if (!frontHeld && !rearHeld)
            return {};
        return std::string(!twoAxles ? "Pression"
                       : !rearHeld   ? "Pression " + axleWord(0)
                       : !frontHeld  ? "Pression " + axleWord(1)
                                     : bothAxles("Pressions"))
            + " : au-dessus de sa pression de référence, " + barText(*reference, m_separator) + ", la charge "
            + ofTheTyre(LeftColumn) + " ne croît plus ; la pression conseillée est celle de la plaque.";
    }

    // How the pressures were worked, and what prevails over them.
    std::string pressureMethodText() const
    {
        return "Pression pour porter la même charge : la charge d’un pneu de tourisme suit sa pression à la "
               "puissance "
            + generalText(loadPressureExponent, m_separator) + " jusqu’à sa pression de référence, "
            + barText(standardReferenceBar, m_separator) + " (" + barText(reinforcedReferenceBar, m_separator)
            + " pour un pneu XL), comme dans les tables de charge européennes (les indices qu’elles marquent "
              "d’un astérisque suivent la puissance "
            + generalText(starredLoadPressureExponent, m_separator)
            + " : le marquage ne le dit pas, le calcul n’en tient pas compte). Ces tables donnent la charge "
              "de chaque indice à chaque dixième de bar, arrondie à "
            + generalText(tableLoadStep, m_separator) + " kg : la pression conseillée est la plus basse à laquelle "
            + m_options.anyReplacement.the + " y porte au moins la charge " + ofTheTyre(LeftColumn)
            + " à la pression de la plaque, jamais sous celle-ci. Le tableau du constructeur du véhicule et "
              "celui du fabricant du pneu prévalent.";
    }

    // A tyre of the load reduction's symbols on either side, ZR included:
    // as fast as the first of them, or faster.
    bool fastTyre() const
    {
        const std::optional<int> fastest = speedSymbolKmh(loadReductionSymbols().front());
        for (const TyreMarking &marking : m_sheet.markings) {
            const std::optional<SpeedCapacity> speed = marking.speedCapacity();
            if (speed && speed->kmh >= fastest)
                return true;
        }
        return false;
    }

    // The mountain law, where the markings or the rule speak of winter tyres.
    void addMountainLaw()
    {
        if (!m_shown[FigureRow::MountainLaw])
            return;
        heading(mountainLawHeading());
        TableSection table;
        table.heading = columns(false);
        table.rows = {
            row(m_figureRows[LeftColumn][FigureRow::MountainLaw], m_figureRows[RightColumn][FigureRow::MountainLaw])};
        add(std::move(table));
        sharedParagraph(SharedNote::MountainLaw, mountainLawRuleText(), TextTone::Fine);
    }

    void addWheels(const WheelFigures &wheels)
    {
        heading("Jantes");
        addWheelTable(wheels);
        addWheelMoves(wheels);
    }

    void addWheelTable(const WheelFigures &wheels)
    {
        const std::array<FigureLine, wheelFigureCount> left = wheelFigureRows(wheels, LeftColumn, m_separator);
        const std::array<FigureLine, wheelFigureCount> right = wheelFigureRows(wheels, RightColumn, m_separator);
        const auto widthChange
            = static_cast<float>(wheels.sectionWidths[RightColumn] - wheels.sectionWidths[LeftColumn]);
        TableSection table;
        table.heading = columns(true);
        for (std::size_t f = 0; f < wheelFigureCount; ++f)
            table.rows.push_back(row(left[f], right[f]));
        // The width on the rim is the last row.
        table.rows.back().change = signedOneDecimal(widthChange, m_separator) + " mm";
        add(std::move(table));
    }

    // Where the replacement's rim and tyre stand against the original's,
    // and the estimate's small print.
    void addWheelMoves(const WheelFigures &wheels)
    {
        const std::optional<BoltPattern> &from = wheels.wheels[LeftColumn].bolts;
        const std::optional<BoltPattern> &to = wheels.wheels[RightColumn].bolts;
        if (from && to && !(*from == *to))
            paragraph("Les perçages diffèrent (" + boltText(*from) + " contre " + boltText(*to)
                    + ") : " + replacementWheel() + " ne se monte pas sur le moyeu de la roue "
                    + std::string(tyreRole(LeftColumn)) + ".",
                TextTone::Warning);
        const EdgeMoves &moves = wheels.moves;
        const auto edge = [this](double millimetres, const char *positive, const char *negative) {
            return moveText(millimetres, m_separator, positive, negative, "inchangé");
        };
        const std::string track = tenthsShown(static_cast<float>(moves.track)) == 0
            ? std::string("inchangée")
            : moveText(moves.track, m_separator, "plus large", "plus étroite", "") + " par essieu";
        // The rim's edges beside the tyre's and the track.
        add(ColumnsSection{
            {{"Bord extérieur de la jante : " + edge(moves.rimOuter, "vers l’extérieur", "vers l’intérieur"),
                 "Bord intérieur de la jante : "
                     + edge(moves.rimInner, "plus près de la suspension", "plus loin de la suspension")},
                {"Bord extérieur du pneu : " + edge(moves.tyreOuter, "vers l’extérieur", "vers l’intérieur"),
                    "Bord intérieur du pneu : "
                        + edge(moves.tyreInner, "plus près de la suspension", "plus loin de la suspension"),
                    "Voie : " + track
                        + (wheels.spacer != 0 ? " (avec une cale de " + generalText(wheels.spacer, m_separator)
                                    + " mm sous chaque roue)"
                                              : std::string())}},
            TextTone::Note});
        paragraph(wheelCautionText(wheels), TextTone::Warning);
        paragraph(rimSourcesText(), TextTone::Fine);
    }

    // Where each tyre's rim widths come from: the ETRTO's rule of its
    // series, or the estimate, each said once.
    std::string rimSourcesText() const
    {
        std::vector<std::string> rules;
        bool estimated = false;
        for (const TyreMarking &marking : m_sheet.markings) {
            if (const std::optional<EtrtoRimRule> rule = etrtoRimRule(marking)) {
                std::string text = etrtoRimRuleText(*rule, m_separator);
                if (rules.empty() || rules.front() != text)
                    rules.push_back(std::move(text));
            } else {
                estimated = true;
            }
        }
        std::string text;
        if (!rules.empty()) {
            text = "Largeurs de jante admises (ETRTO) : " + rules.front();
            for (std::size_t i = 1; i < rules.size(); ++i)
                text += ", " + rules[i];
            text += ", au demi-pouce le plus proche et à tout diamètre, la règle des tables de l’ETRTO telles qu’un "
                    "fabricant de jantes les publie. ";
        }
        if (estimated)
            text += "Largeurs de jante admises estimées hors de cette règle (autres séries, pneus C et LT, série P) "
                    "d’après la série et la largeur du pneu : de "
                + halfInchesText(approvedHalfInchesBelow, m_separator) + " sous la jante de mesure ETRTO à "
                + halfInchesText(approvedHalfInchesAbove, m_separator) + " au-dessus. ";
        return text
            + "Jante de mesure estimée d’après la série et la largeur du pneu. La liste du fabricant du pneu "
              "prévaut.";
    }

    const SheetFigures &m_sheet;
    std::string_view m_separator;
    const SheetOptions &m_options;
    ShownRows m_shown;
    std::array<std::string, columnCount> m_markings;
    std::array<TyreFigureRows, columnCount> m_figureRows;
    SharedNotes m_said;
    SheetDocument m_document;
};

} // namespace

SheetDocument sheetDocument(const SheetFigures &figures, std::string_view decimalSeparator)
{
    const SheetOptions options;
    return DocumentBuilder(figures, decimalSeparator, options).build();
}

std::string comparisonSheetTitle(const SheetFigures &figures)
{
    return std::string(comparisonTitle) + " " + markedSizeText(figures.markings[LeftColumn]) + " / "
        + markedSizeText(figures.markings[RightColumn]);
}

SheetPart sheetPart(const SheetFigures &figures, std::string_view decimalSeparator, const SheetOptions &options)
{
    return DocumentBuilder(figures, decimalSeparator, options).buildPart();
}

std::string loadReductionNote()
{
    return criterionMark(Criterion::Load) + " " + loadReductionSummary()
        + " (règlement ONU n° 30) : la « charge à la vitesse maximale » du tableau.";
}

std::string fastTyrePressureNote()
{
    return "Pneus " + loadReductionSymbolsText() + " : ces pressions valent jusqu’à " + std::to_string(loadTableKmh)
        + " km/h ; au-delà, une pression plus haute est demandée selon la vitesse : pour rouler vite, suivez la plaque "
          "du véhicule.";
}

} // namespace tyrecompare
