// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidates_sheet.h"

#include "approved_rims.h"
#include "comparison_sheet.h"
#include "equivalent_sizes.h"
#include "list_text.h"
#include "number_text.h"
#include "sheet_rows.h"
#include "terms.h"
#include "units.h"

#include <algorithm>
#include <utility>

namespace tyrecompare {

SheetInputs CandidatesInputs::inputsFor(std::size_t candidate) const
{
    SheetInputs inputs = shared;
    inputs.tyres[RightColumn] = candidates.at(candidate);
    return inputs;
}

SheetTyre &CandidatesInputs::tyre(std::size_t t)
{
    return t == 0 ? shared.tyres[LeftColumn] : candidates.at(t - 1);
}

std::string candidateCountRefusal(std::size_t count)
{
    const std::string most = std::to_string(maximumCandidates);
    if (count == 0)
        return "Aucun pneu proposé : donnez de 1 à " + most + " pneus à comparer au " + tyreName(LeftColumn)
            + ", comme 225/45 R17 94W XL.";
    if (count > maximumCandidates)
        return std::to_string(count) + " pneus proposés : une fiche en compare au plus " + most + " au "
            + tyreName(LeftColumn) + ", faites-en une seconde pour les autres.";
    return {};
}

CandidatesFigures candidatesFigures(const CandidatesInputs &inputs)
{
    CandidatesFigures figures;
    for (std::size_t c = 0; c < inputs.candidates.size(); ++c)
        figures.candidates.push_back(sheetFigures(inputs.inputsFor(c)));
    return figures;
}

std::string candidateName(std::size_t candidate)
{
    return "Proposition " + std::to_string(candidate + 1);
}

namespace {

// The size as the lead names it: as marked on the tyre.
std::string leadSizeText(const SheetFigures &sheet, int column)
{
    return markedSizeText(sheet.markings[static_cast<std::size_t>(column)]);
}

// The rule's criteria of that outcome, in its order, each by what it
// weighs and its letter: "diamètre (b)".
std::vector<std::string> criteriaOf(const SheetFigures &sheet, Outcome outcome)
{
    const auto of = [outcome](bool met) { return (met ? Outcome::Met : Outcome::NotMet) == outcome; };
    std::vector<std::string> criteria;
    if (sheet.load.outcome == outcome)
        criteria.push_back(criterionTag(Criterion::Load));
    if (of(sheet.verdict.diameter.met))
        criteria.push_back(criterionTag(Criterion::Diameter));
    if (of(sheet.verdict.width.met))
        criteria.push_back(criterionTag(Criterion::Width));
    if (of(sheet.verdict.wheelSize.met))
        criteria.push_back(criterionTag(Criterion::WheelSize));
    if (sheet.speed.outcome == outcome)
        criteria.push_back(criterionTag(Criterion::Speed));
    return criteria;
}

// The rule's answer in a word, and the criteria that decide it.
std::string verdictCell(const SheetFigures &sheet)
{
    switch (sheet.overall()) {
    case Verdict::Conditional:
        return verdictWord(Verdict::Conditional) + " : " + joined(criteriaOf(sheet, Outcome::Unknown), ", ");
    case Verdict::NotEquivalent:
        return verdictWord(Verdict::NotEquivalent) + " : " + joined(criteriaOf(sheet, Outcome::NotMet), ", ");
    case Verdict::Equivalent:
    case Verdict::NotApplicable:
        break;
    }
    return verdictWord(sheet.overall());
}

std::string sidewallCell(const SheetFigures &sheet, std::string_view separator)
{
    const SidewallNeeds needs
        = sidewallNeeds(sheet.markings[LeftColumn], sheet.comparison.tyres[RightColumn].size, sheet.verdict.season);
    std::string marks = sidewallMarksText(needs, separator, heldUnitSpace);
    return marks.empty() ? "au moins l’indice et la vitesse " + ofTheTyre(LeftColumn) : marks;
}

std::string rimsCell(const SheetFigures &sheet, std::string_view separator)
{
    const RimRange range = approvedRims(sheet.markings[RightColumn]);
    return rimSizeFigure(RimSize::ofHalfInches(range.lowestHalfInches), separator) + " à "
        + inchesText(RimSize::ofHalfInches(range.highestHalfInches), separator, heldUnitSpace)
        + (range.source == RimSource::Etrto ? "" : " (estimé)");
}

std::string pressureCell(const SheetFigures &sheet, std::string_view separator)
{
    const auto axle = [separator](const PressureAdvice &advice) -> std::string {
        switch (advice.outcome) {
        case PressureAdvice::Outcome::Pressure:
            return barText(advice.pressure, separator, barDecimals({advice.placard, advice.pressure}), heldUnitSpace);
        case PressureAdvice::Outcome::TooWeak:
            return "ne porte pas la charge";
        case PressureAdvice::Outcome::Unknown:
            break;
        }
        return "non calculée";
    };
    const PressureAdvice &front = sheet.pressures[0];
    const PressureAdvice &rear = sheet.pressures[1];
    const bool alike = front.outcome == rear.outcome && front.outcome != PressureAdvice::Outcome::Pressure;
    if (!sheet.inputs.placard->rear || alike)
        return axle(front);
    return axle(front) + " " + axleWord(0) + ", " + axle(rear) + " " + axleWord(1);
}

// A row for each candidate, with what the customer chooses by.
SummarySection summary(const CandidatesFigures &figures, std::string_view separator)
{
    SummarySection section;
    section.heading = {"Proposition", "Diamètre", trueSpeedHeading(speedometerReadings.back()), "Garde au sol",
        "Équivalence TNPF", std::string(sidewallNeedsHeading), "Jantes admises"};
    section.verdictColumn = 4;
    const bool placard = figures.candidates.front().inputs.placard.has_value();
    if (placard)
        section.heading.emplace_back("Pression conseillée");
    // A cell is narrow: its figures are held to their units, as
    // sidewallCell, rimsCell and pressureCell hold theirs.
    const std::string held(heldUnitSpace);
    for (std::size_t c = 0; c < figures.candidates.size(); ++c) {
        const SheetFigures &sheet = figures.candidates[c];
        const TyreFigures &tyre = sheet.comparison.tyres[RightColumn];
        SummaryRow row;
        row.verdict = sheet.overall();
        row.cells = {
            std::to_string(c + 1) + ". " + markingText(sheet.markings[RightColumn]),
            formatOneDecimal(tyre.diameter, separator) + held + "mm ("
                + signedPercentText(sheet.comparison.change, separator, held) + ")",
            formatOneDecimal(sheet.speeds.back().actual, separator) + held + "km/h",
            tenthsShown(sheet.clearanceChange) == 0 ? std::string("inchangée")
                                                    : signedOneDecimal(sheet.clearanceChange, separator) + held + "mm",
            verdictCell(sheet),
            sidewallCell(sheet, separator),
            rimsCell(sheet, separator),
        };
        if (placard)
            row.cells.push_back(pressureCell(sheet, separator));
        section.rows.push_back(std::move(row));
    }
    return section;
}

// The notes said once for all candidates speak of any of them.
TyreNames proposedTyreNames()
{
    return {"le pneu proposé", "du pneu proposé", "du pneu proposé"};
}

// The sheet of several candidates: each one's conclusion goes to the
// summary, the original's figures to the original's part, and each
// candidate's part is its own sheet built under its name, without the
// original's column and without the notes an earlier part said.
class CandidatesBuilder
{
public:
    CandidatesBuilder(const CandidatesFigures &figures, std::string_view separator)
        : m_figures(figures)
        , m_separator(separator)
    { }

    SheetDocument build()
    {
        const SheetFigures &first = m_figures.candidates.front();
        add(TitleSection{std::string(comparisonTitle)});
        if (std::optional<SheetSection> handout = handoutSection(first.inputs.handout))
            add(std::move(*handout));
        std::vector<std::string> proposed;
        for (std::size_t c = 0; c < m_figures.candidates.size(); ++c)
            proposed.push_back(candidateName(c) + " : " + leadSizeText(m_figures.candidates[c], RightColumn));
        add(ColumnsSection{
            {{tyreTitle(LeftColumn) + " : " + leadSizeText(first, LeftColumn)}, std::move(proposed)}, TextTone::Lead});

        std::vector<SheetPart> parts;
        SharedNotes said;
        for (std::size_t c = 0; c < m_figures.candidates.size(); ++c) {
            SheetOptions options{.replacement = thisTyreNames(),
                .anyReplacement = proposedTyreNames(),
                .partName = candidateName(c),
                .originalColumn = false,
                .leftOut = said};
            // The rule's caveat is the same for all: said once, under the last.
            options.leftOut.set(static_cast<std::size_t>(SharedNote::RuleCaveat), c + 1 < m_figures.candidates.size());
            parts.push_back(sheetPart(m_figures.candidates[c], m_separator, options));
            said |= parts.back().said;
        }

        add(HeadingSection{"Les propositions en bref"});
        add(summary(m_figures, m_separator));
        add(ParagraphSection{"Écarts par rapport au " + tyreName(LeftColumn) + " ; vitesse réelle avec le compteur "
                + "réglé pour " + theTyre(LeftColumn) + ".",
            TextTone::Quiet});
        for (SheetPart &part : parts)
            add(std::move(part.conclusion));

        add(HeadingSection{tyreTitle(LeftColumn) + " : " + markingText(first.markings[LeftColumn])});
        add(originalTable());

        for (std::size_t c = 0; c < parts.size(); ++c) {
            add(HeadingSection{candidateName(c) + " : " + markingText(m_figures.candidates[c].markings[RightColumn])});
            for (SheetSection &section : parts[c].sections)
                add(std::move(section));
        }
        return std::move(m_document);
    }

private:
    void add(SheetSection section) { m_document.sections.push_back(std::move(section)); }

    // The original's figures, each once: every row a candidate's tables
    // give it, in the order they give them.
    TableSection originalTable() const
    {
        const SheetFigures &first = m_figures.candidates.front();
        ShownRows shown;
        for (const SheetFigures &sheet : m_figures.candidates)
            shown |= shownRows(sheet.markings, sheet.inputs.day, sheet.verdict.season);
        const TyreFigureRows figures = tyreFigureRows(first.inputs.tyres[LeftColumn], first.inputs.day, m_separator);
        TableSection table;
        table.heading = {"", tyreTitle(LeftColumn), "", ""};
        const auto row = [&table](const FigureLine &line) { table.rows.push_back({line.label, line.text, "", ""}); };
        row({"Dimension", markingText(first.markings[LeftColumn])});
        for (const FigureLine &line : figures.size)
            row(line);
        for (const FigureRow f : shown.inOrder())
            row(figures[f]);
        // What the original carries at the placard's pressure, from a
        // candidate whose pressure could be reckoned.
        const auto reckoned
            = std::find_if(m_figures.candidates.begin(), m_figures.candidates.end(), [](const SheetFigures &sheet) {
                  return sheet.pressures[0].outcome != PressureAdvice::Outcome::Unknown
                      || sheet.pressures[1].outcome != PressureAdvice::Outcome::Unknown;
              });
        for (const FigureLine &line :
            pressureFigureRows(reckoned == m_figures.candidates.end() ? first : *reckoned, LeftColumn, m_separator))
            row(line);
        const auto wheeled = std::find_if(m_figures.candidates.begin(), m_figures.candidates.end(),
            [](const SheetFigures &sheet) { return sheet.wheels.has_value(); });
        if (wheeled != m_figures.candidates.end()) {
            for (const FigureLine &line : wheelFigureRows(*wheeled->wheels, LeftColumn, m_separator))
                row(line);
        }
        return table;
    }

    const CandidatesFigures &m_figures;
    std::string_view m_separator;
    SheetDocument m_document;
};

} // namespace

SheetDocument candidatesDocument(const CandidatesFigures &figures, std::string_view decimalSeparator)
{
    if (figures.candidates.empty())
        return {};
    if (figures.candidates.size() == 1)
        return sheetDocument(figures.candidates.front(), decimalSeparator);
    return CandidatesBuilder(figures, decimalSeparator).build();
}

std::string candidatesTitle(const CandidatesFigures &figures)
{
    if (figures.candidates.empty())
        return std::string(comparisonTitle);
    std::string title = comparisonSheetTitle(figures.candidates.front());
    for (std::size_t c = 1; c < figures.candidates.size(); ++c)
        title += ", " + leadSizeText(figures.candidates[c], RightColumn);
    return title;
}

} // namespace tyrecompare
