// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidates_sheet.h"

#include "approved_rims.h"
#include "equivalent_sizes.h"
#include "list_text.h"
#include "number_text.h"
#include "terms.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tyrecompare {

SheetInputs CandidatesInputs::inputsFor(std::size_t candidate) const
{
    SheetInputs inputs = shared;
    inputs.tyres[RightColumn] = candidates.at(candidate);
    return inputs;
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
    std::string marks = sidewallMarksText(needs, separator);
    return marks.empty() ? "au moins l’indice et la vitesse " + ofTheTyre(LeftColumn) : marks;
}

std::string rimsCell(const SheetFigures &sheet, std::string_view separator)
{
    const RimRange range = approvedRims(sheet.markings[RightColumn]);
    return rimSizeFigure(RimSize::ofHalfInches(range.lowestHalfInches), separator) + " à "
        + inchesText(RimSize::ofHalfInches(range.highestHalfInches), separator)
        + (range.source == RimSource::Etrto ? "" : " (estimé)");
}

std::string pressureCell(const SheetFigures &sheet, std::string_view separator)
{
    const auto axle = [separator](const PressureAdvice &advice) -> std::string {
        switch (advice.outcome) {
        case PressureAdvice::Outcome::Pressure:
            return barText(advice.pressure, separator, barDecimals({advice.placard, advice.pressure}));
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

// The replacement named another way, in each form the sentences give it,
// the longer forms first: "du pneu de remplacement" before "le pneu de…".
std::string renamed(std::string text, const std::string &tyre, const std::string &ofTyre)
{
    const std::string wheel = "la roue " + std::string(tyreRole(RightColumn));
    for (const auto &[from, to] :
        {std::pair(capitalised(theTyre(RightColumn)), capitalised(tyre)), std::pair(ofTheTyre(RightColumn), ofTyre),
            std::pair(theTyre(RightColumn), tyre), std::pair(wheel, "la roue " + ofTyre)}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// Under a candidate's name, the replacement is "ce pneu": "la roue de ce
// pneu", "Ce pneu est marqué M+S".
std::string thisTyre(std::string text)
{
    return renamed(std::move(text), "ce pneu", "de ce pneu");
}

// Small print, said once for all candidates, speaks of any of them.
std::string anyProposedTyre(std::string text)
{
    return renamed(std::move(text), "le pneu proposé", "du pneu proposé");
}

// A figure and its unit kept on one line in a narrow cell: "615 kg".
std::string unitsHeld(std::string text)
{
    static constexpr std::string_view noBreakSpace = "\u00A0";
    for (const std::string_view unit : {"mm", "km/h", "kg", "bar", "pouce"}) {
        const std::string spaced = " " + std::string(unit);
        for (std::size_t at = text.find(spaced); at != std::string::npos; at = text.find(spaced, at + 1)) {
            if (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9')
                text.replace(at, 1, noBreakSpace);
        }
    }
    return text;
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
    for (std::size_t c = 0; c < figures.candidates.size(); ++c) {
        const SheetFigures &sheet = figures.candidates[c];
        const TyreFigures &tyre = sheet.comparison.tyres[RightColumn];
        SummaryRow row;
        row.verdict = sheet.overall();
        row.cells = {
            std::to_string(c + 1) + ". " + markingText(sheet.markings[RightColumn]),
            formatOneDecimal(tyre.diameter, separator) + " mm (" + signedPercent(sheet.comparison.change, separator)
                + ")",
            formatOneDecimal(sheet.speeds.back().actual, separator) + " km/h",
            tenthsShown(sheet.clearanceChange) == 0 ? std::string("inchangée")
                                                    : signedOneDecimal(sheet.clearanceChange, separator) + " mm",
            verdictCell(sheet),
            sidewallCell(sheet, separator),
            rimsCell(sheet, separator),
        };
        if (placard)
            row.cells.push_back(pressureCell(sheet, separator));
        for (std::string &cell : row.cells)
            cell = unitsHeld(std::move(cell));
        section.rows.push_back(std::move(row));
    }
    return section;
}

// The sheet of several candidates, from each one's own sheet: its
// conclusion goes to the summary, the original's figures to the original's
// part, and the rest, said of this candidate, to its own part.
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

        std::vector<ConclusionSection> conclusions;
        std::vector<std::vector<SheetSection>> parts;
        for (std::size_t c = 0; c < m_figures.candidates.size(); ++c)
            parts.push_back(candidatePart(c, conclusions));

        add(HeadingSection{"Les propositions en bref"});
        add(summary(m_figures, m_separator));
        add(ParagraphSection{"Écarts par rapport au " + tyreName(LeftColumn) + " ; vitesse réelle avec le compteur "
                + "réglé pour " + theTyre(LeftColumn) + ".",
            TextTone::Quiet});
        // The rule's caveat is the same for all: said once, under the last.
        for (std::size_t c = 0; c + 1 < conclusions.size(); ++c)
            conclusions[c].caveat.clear();
        for (ConclusionSection &conclusion : conclusions)
            add(std::move(conclusion));

        add(HeadingSection{tyreTitle(LeftColumn) + " : " + markingText(first.markings[LeftColumn])});
        TableSection original;
        original.heading = {"", tyreTitle(LeftColumn), "", ""};
        original.rows = std::move(m_originalRows);
        add(std::move(original));

        for (std::vector<SheetSection> &part : parts) {
            for (SheetSection &section : part)
                add(std::move(section));
        }
        return std::move(m_document);
    }

private:
    void add(SheetSection section) { m_document.sections.push_back(std::move(section)); }

    // The candidate's sheet from its conclusion on, each part's heading
    // naming the candidate, its tables without the original's column.
    std::vector<SheetSection> candidatePart(std::size_t c, std::vector<ConclusionSection> &conclusions)
    {
        const SheetFigures &sheet = m_figures.candidates[c];
        const std::string name = candidateName(c);
        const std::string marking = markingText(sheet.markings[RightColumn]);
        std::vector<SheetSection> part = {HeadingSection{name + " : " + marking}};
        std::vector<SheetSection> sections = sheetDocument(sheet, m_separator).sections;
        const auto conclusion = std::find_if(sections.begin(), sections.end(),
            [](const SheetSection &section) { return std::holds_alternative<ConclusionSection>(section); });
        if (conclusion == sections.end())
            return part;
        ConclusionSection &found = std::get<ConclusionSection>(*conclusion);
        std::string answer = found.answer;
        if (answer.starts_with(conclusionLead))
            answer.erase(0, conclusionLead.size());
        found.answer = name + " (" + marking + ") : " + answer;
        // Under its name, the candidate is "ce pneu" rather than the
        // replacement among several.
        found.reason = thisTyre(std::move(found.reason));
        for (std::string &finding : found.findings)
            finding = thisTyre(std::move(finding));
        conclusions.push_back(std::move(found));
        for (auto section = std::next(conclusion); section != sections.end(); ++section) {
            if (auto *heading = std::get_if<HeadingSection>(&*section)) {
                heading->text = name + " — " + heading->text;
            } else if (auto *table = std::get_if<TableSection>(&*section); table && !table->listColumns) {
                table->heading.left.clear();
                table->heading.right = name;
                for (SheetRow &row : table->rows)
                    addOriginalRow({row.label, std::exchange(row.left, {}), "", ""});
            } else if (auto *paragraph = std::get_if<ParagraphSection>(&*section)) {
                const bool general = paragraph->tone == TextTone::Fine || paragraph->tone == TextTone::Note
                    || paragraph->tone == TextTone::Quiet;
                paragraph->text = paragraph->tone == TextTone::Fine ? anyProposedTyre(std::move(paragraph->text))
                                                                    : thisTyre(std::move(paragraph->text));
                // Small print, advice and the reading of the changes say the
                // same of every candidate: once.
                if (general && !m_saidOnce.insert(paragraph->text).second)
                    continue;
            } else if (auto *notes = std::get_if<ColumnsSection>(&*section)) {
                if (!sayOnce(*notes))
                    continue;
            } else if (auto *drawing = std::get_if<DrawingSection>(&*section)) {
                drawing->legend[RightColumn] = name + " : " + marking;
            }
            part.push_back(std::move(*section));
        }
        return part;
    }

    // A candidate's notes named for it, without the explanations said
    // under an earlier candidate; false when none is left.
    bool sayOnce(ColumnsSection &notes)
    {
        static const std::set<std::string> explanations = {loadReductionNote(), fastTyrePressureNote()};
        bool any = false;
        for (std::vector<std::string> &column : notes.columns) {
            std::erase_if(column, [this](const std::string &note) {
                return explanations.contains(note) && !m_saidOnce.insert(note).second;
            });
            for (std::string &note : column)
                note = thisTyre(std::move(note));
            any = any || !column.empty();
        }
        return any;
    }

    // The original's figures, each once, in the order the sheets give them.
    void addOriginalRow(SheetRow row)
    {
        const bool known = std::any_of(m_originalRows.begin(), m_originalRows.end(),
            [&row](const SheetRow &other) { return other.label == row.label; });
        if (!known)
            m_originalRows.push_back(std::move(row));
    }

    const CandidatesFigures &m_figures;
    std::string_view m_separator;
    std::vector<SheetRow> m_originalRows;
    std::set<std::string> m_saidOnce;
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

} // namespace tyrecompare
