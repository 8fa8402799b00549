// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "build_info.h"
#include "bundled_fonts.h"
#include "candidates_sheet.h"
#include "console.h"
#include "core_text.h"
#include "equivalence_rule.h"
#include "equivalents_list.h"
#include "inputs.h"
#include "sheet_output.h"
#include "sheet_page.h"
#include "terms.h"
#include "text_layout.h"
#include "toolkit_options.h"
#include "tyre_content.h"

#include <QCommandLineParser>
#include <QDate>
#include <QGuiApplication>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace tyrecompare {

namespace {

constexpr int usageError = 2;
constexpr int outputError = 1;

// The parser's own words, in French like the rest of the program.
class ParserWords : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (std::string_view(context) != "QCommandLineParser")
            return {};
        static const std::array<std::pair<std::string_view, const char *>, 11> words = {{
            {"Displays version information.", "Affiche la version du programme."},
            {"Displays help on commandline options.", "Affiche cette aide."},
            {"Displays help including Qt specific options.", "Affiche cette aide et les options propres à Qt."},
            {"Unknown option '%1'.", "option inconnue « %1 »"},
            {"Unknown options: %1.", "options inconnues : %1"},
            {"Missing value after '%1'.", "valeur manquante après « %1 »"},
            {"Unexpected value after '%1'.", "valeur inattendue après « %1 »"},
            {"[options]", "[options]"},
            {"Usage: %1", "Utilisation : %1"},
            {"Options:", "Options :"},
            {"Arguments:", "Arguments :"},
        }};
        for (const auto &[english, french] : words) {
            if (english == sourceText)
                return QString::fromUtf8(french);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

// Writes it all; false if the stream refused it, with the system's code
// left for the reason.
bool put(std::FILE *stream, const QByteArray &bytes)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool whole = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && whole && !std::ferror(stream);
}

// Where the sentence cannot be written either, the status still tells. It
// follows the program's name and a colon, so it starts in lower case, as
// the readers' own sentences do not.
QString afterColon(const QString &sentence)
{
    return fromUtf8(tyrecompare::afterColon(sentence.toStdString()));
}

int refuse(QString sentence, int status = usageError)
{
    sentence = afterColon(std::move(sentence));
    put(stderr, QStringLiteral("%1 : %2\n").arg(QCoreApplication::applicationName(), sentence).toUtf8());
    return status;
}

int deliver(const QByteArray &bytes, const StandardStreams &streams)
{
    if (!streams.outputOpen)
        return refuse(QStringLiteral("impossible d’écrire sur la sortie standard, qui est fermée."), outputError);
    if (!put(stdout, bytes))
        return refuse(QStringLiteral("impossible d’écrire sur la sortie standard (%1).").arg(lastSystemErrorInFrench()),
            outputError);
    return 0;
}

void keepSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        put(stderr, (message + QLatin1Char('\n')).toUtf8());
}

// What the command asks for, once the arguments are understood.
struct HelpRequest
{
    bool withToolkitOptions = false;
};
struct VersionRequest
{
};
struct SheetRequest
{
    CandidatesInputs inputs; // dated when the sheet is made
    // Empty for the text; "-" for a PDF on standard output.
    QString pdf;
};
// One tyre read alone: its sheet, as text or PDF.
struct TyreRequest
{
    SheetTyre tyre;
    HandoutFields handout;
    QString pdf;
};
// The equivalent sizes of one tyre, as text or PDF.
struct EquivalentsRequest
{
    EquivalentsList list;
    QString pdf;
};
using Request = std::variant<HelpRequest, VersionRequest, SheetRequest, TyreRequest, EquivalentsRequest>;

// The commands an option goes with.
enum Command : unsigned { Compare = 1, Tyre = 2, Equivalents = 4 };

// The options of the commands, as the checks name them.
enum OptionId {
    CompareOption,
    TyreOption,
    EquivalentsOption,
    RimOption,
    SpacerOption,
    PressureOption,
    WinterOption,
    ToleranceOption,
    ShopOption,
    CustomerOption,
    VehicleOption,
    AllSizesOption,
    PdfOption,
};

// Where an option's help gives its example, and its example with several
// tyres proposed.
const QString exampleMark = QStringLiteral("{exemple}");
const QString severalMark = QStringLiteral("{plusieurs}");

// How the refusals name what an option given once per tyre holds, when
// they count them: "la jante d’origine puis celle de remplacement", "la
// jante de remplacement manque", "3 jantes ont été données".
struct PerTyreWords
{
    QString each; // "la jante"
    QString several; // "jantes"
    bool feminine = true; // "celle", "une seule a été donnée"
    // Why one missing of two is not taken as the other's.
    QString notGuessed{};
};

// An option of the commands: what the parser is given, what --help says of
// it, and what the usage line and the refusals read, its example among them.
struct CommandOption
{
    OptionId id;
    QString name; // "rim", for --rim
    // Its description in --help, exampleMark where the example goes.
    QString help;
    unsigned commands = 0; // the Commands it goes with
    // The command itself, first in its part of the usage line.
    bool command = false;
    // What --help calls its value, "jante"; none for a switch or a command
    // that takes operands.
    QString valueName{};
    // What its value is, "une jante", as a refusal asks for it.
    QString what{};
    // The values of one use, as typed: the value, one for each time an
    // option is given once per tyre (the rims), or a command's operands.
    QStringList example{};
    // The same with several tyres proposed: the original and three
    // candidates, or a rim for each of them.
    QStringList several{};
    // In the usage line: the operands of a command ("origine remplacement
    // [remplacement…]"), a value given once per tyre (the rims), the option
    // it is given with (--spacer with --rim) or instead of (--tolerance for
    // --winter).
    QString operands{};
    // Given once per tyre, in the order of --compare, or not at all.
    std::optional<PerTyreWords> perTyre{};
    // Given at most once: a second one is refused by "--tyre se donne une
    // fois" and onceHow, its example where exampleMark is; ", par exemple"
    // and the example where onceHow is empty.
    bool once = false;
    QString onceHow{};
    std::optional<OptionId> within{};
    std::optional<OptionId> insteadOf{};
    // The field of the sheet's head it fills, for --atelier and the like.
    std::optional<HandoutField> handout{};
};

CommandOption handoutOption(OptionId id, HandoutField field, const QString &name, const QString &what)
{
    return {.id = id,
        .name = name,
        .help = QStringLiteral("%1, imprimé en tête de la fiche, au plus %2 caractères, par exemple {exemple} ; rien "
                               "n’est enregistré.")
                    .arg(what)
                    .arg(handoutFieldLimit),
        .commands = Compare | Tyre,
        .valueName = QStringLiteral("texte"),
        .what = QStringLiteral("un texte"),
        .example = {fromUtf8(handoutTerms[field].example)},
        .once = true,
        .handout = field};
}

// In the order of the usage line, which --help follows.
std::vector<CommandOption> commandOptions()
{
    return {
        {.id = CompareOption,
            .name = QStringLiteral("compare"),
            .help = QStringLiteral(
                        "Compare %1 à celui %2, écrits comme sur le flanc : la dimension LARGEUR/SÉRIE R JANTE, avec "
                        "ou sans espaces, ou avec des tirets (205-55-16), sans série pour la série 80 (195R15), ou en "
                        "pouces (31x10.50R15), suivie si vous le voulez de l’indice de charge et du symbole de "
                        "vitesse, de ")
                        .arg(fromUtf8(theTyre(LeftColumn)), fromUtf8(tyreRole(RightColumn)))
                + fromUtf8(markingWordsText())
                + QStringLiteral(" et du code DOT, par exemple 205/55R16, \"205/55 R16 91V\" ou \"225/45 ZR17 94W XL "
                                 "M+S 3PMSF DOT 4B 3J 8DH 2522\" ; un %1 marqué M+S ou 3PMSF prend la règle des %2.")
                      .arg(fromUtf8(tyreName(RightColumn)), fromUtf8(seasonTyres(Season::Winter)))
                + QStringLiteral(" Jusqu’à %1 pneus proposés à la place %2 vont sur une même fiche, un résumé puis "
                                 "la partie de chacun, par exemple {plusieurs}.")
                      .arg(maximumCandidates)
                      .arg(fromUtf8(ofTheTyre(LeftColumn))),
            .commands = Compare,
            .command = true,
            .example = {QStringLiteral("205/55R16"), QStringLiteral("225/45R17")},
            .several = {QStringLiteral("205/55R16"), QStringLiteral("225/45R17"), QStringLiteral("215/50R17"),
                QStringLiteral("225/40R18")},
            .operands = QStringLiteral("origine remplacement [remplacement…]"),
            .once = true,
            .onceHow = QStringLiteral(", les pneus proposés à la suite, par exemple {exemple}")},
        {.id = TyreOption,
            .name = QStringLiteral("tyre"),
            .help = QStringLiteral("Lit un pneu seul, une roue de secours par exemple, écrit comme sur le flanc : sa "
                                   "dimension et ses mesures, sa charge et sa vitesse, ses marquages d’hiver et la loi "
                                   "montagne, la date de son code DOT et son âge, par exemple {exemple} ; en texte, ou "
                                   "en PDF avec --pdf."),
            .commands = Tyre,
            .command = true,
            .valueName = QStringLiteral("marquage"),
            .what = QStringLiteral("un marquage"),
            .example = {QStringLiteral("205/55 R16 91V DOT XXXX 1216")},
            .once = true,
            .onceHow = QStringLiteral(", avec un marquage, par exemple {exemple}")},
        {.id = EquivalentsOption,
            .name = QStringLiteral("equivalents"),
            .help = QStringLiteral(
                "Donne, en texte ou en PDF avec --pdf, les dimensions qui peuvent remplacer ce pneu "
                "selon la règle TNPF (des %1 avec --winter), écrit comme après --compare, par "
                "exemple {exemple} : pour chacune, ce que son flanc doit porter (indice de charge, symbole "
                "de vitesse) et les largeurs de jante admises.")
                        .arg(fromUtf8(seasonTyres(Season::Winter))),
            .commands = Equivalents,
            .command = true,
            .valueName = QStringLiteral("pneu"),
            .what = QStringLiteral("un pneu"),
            .example = {QStringLiteral("205/55 R16 91V")},
            .once = true,
            .onceHow = QStringLiteral(", avec un seul pneu, par exemple {exemple}")},
        {.id = RimOption,
            .name = QStringLiteral("rim"),
            .help
            = QStringLiteral("La jante %1, puis, une seconde fois, celle %2, par exemple {exemple} ; avec plusieurs "
                             "pneus proposés, une jante pour chaque pneu, dans l’ordre de --compare, par exemple "
                             "{plusieurs} ; %3. La fiche dit alors si la jante de chaque pneu est admise pour lui et "
                             "où vont ses bords.")
                  .arg(fromUtf8(ofTheTyre(LeftColumn)), fromUtf8(ofTheTyre(RightColumn)), fromUtf8(wheelFormsText())),
            .commands = Compare,
            .valueName = QStringLiteral("jante"),
            .what = QStringLiteral("une jante"),
            .example = {QStringLiteral("6.5Jx16ET46"), QStringLiteral("17x7.5J ET45 5x112")},
            .several = {QStringLiteral("6.5Jx16ET46"), QStringLiteral("7.5Jx17ET45"), QStringLiteral("7Jx17ET45"),
                QStringLiteral("8Jx18ET45")},
            .perTyre = PerTyreWords{.each = QStringLiteral("la jante"),
                .several = QStringLiteral("jantes"),
                .notGuessed = QStringLiteral("elle n’est pas supposée de la même largeur")}},
        {.id = SpacerOption,
            .name = QStringLiteral("spacer"),
            .help = QStringLiteral("Avec --rim : une cale sous chaque roue %1, celle de chaque pneu proposé quand il "
                                   "y en a plusieurs, par exemple {exemple} ; %2.")
                        .arg(fromUtf8(tyreRole(RightColumn)), fromUtf8(numberFormsText(spacerRule))),
            .commands = Compare,
            .valueName = QStringLiteral("mm"),
            .what = QStringLiteral("une épaisseur en mm"),
            .example = {QStringLiteral("10")},
            .once = true,
            .within = RimOption},
        {.id = PressureOption,
            .name = QStringLiteral("pressure"),
            .help = QStringLiteral("Les pressions de la plaque du véhicule pour %1, par exemple {exemple} : %2 ; %3. "
                                   "La fiche donne alors la pression %4 pour la même charge.")
                        .arg(fromUtf8(theTyre(LeftColumn)), fromUtf8(placardFormsText("--pressure")),
                            fromUtf8(numberFormsText(pressureRule)), fromUtf8(ofTheTyre(RightColumn))),
            .commands = Compare,
            .valueName = QStringLiteral("bar"),
            .what = QStringLiteral("une pression en bar"),
            .example = {QStringLiteral("2.2")},
            .once = true,
            .onceHow = QStringLiteral(" : ") + fromUtf8(placardFormsText("--pressure"))},
        {.id = WinterOption,
            .name = QStringLiteral("winter"),
            .help = QStringLiteral("Applique la règle TNPF des %1 (M+S).").arg(fromUtf8(seasonTyres(Season::Winter))),
            .commands = Compare | Equivalents},
        {.id = ToleranceOption,
            .name = QStringLiteral("tolerance"),
            .help = QStringLiteral("Avec --equivalents : les dimensions dont le diamètre s’écarte au plus de tant de "
                                   "pour cent de celui du pneu, au lieu de la règle TNPF, par exemple {exemple} ; %1.")
                        .arg(fromUtf8(numberFormsText(toleranceRule))),
            .commands = Equivalents,
            .valueName = QStringLiteral("%"),
            .what = QStringLiteral("une tolérance en %"),
            .example = {QStringLiteral("3")},
            .once = true,
            .insteadOf = WinterOption},
        handoutOption(ShopOption, ShopField, QStringLiteral("atelier"), QStringLiteral("Le nom de l’atelier")),
        handoutOption(CustomerOption, CustomerField, QStringLiteral("client"), QStringLiteral("Le nom du client")),
        handoutOption(VehicleOption, VehicleField, QStringLiteral("vehicule"),
            QStringLiteral("Le véhicule, son modèle et son immatriculation")),
        {.id = AllSizesOption,
            .name = QStringLiteral("all-sizes"),
            .help = QStringLiteral("Avec --equivalents : cherche parmi toutes les dimensions des tables de la fenêtre, "
                                   "même celles qui ne se font pas, au lieu des seules dimensions que l’ETRTO "
                                   "normalise."),
            .commands = Equivalents},
        {.id = PdfOption,
            .name = QStringLiteral("pdf"),
            .help = QStringLiteral("Écrit la fiche dans ce fichier PDF (pages A4) au lieu de l’afficher en texte ; "
                                   "« - » l’écrit sur la sortie standard."),
            .commands = Compare | Tyre | Equivalents,
            .valueName = QStringLiteral("fichier"),
            .example = {QStringLiteral("fiche.pdf")},
            .once = true},
    };
}

QString frenchList(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + items.constLast();
}

// "--rim accompagne", "--rim et --pdf accompagnent": the options typed,
// with the verb agreeing.
QString subject(const QStringList &options, const QString &one, const QString &several)
{
    return frenchList(options) + QLatin1Char(' ') + (options.size() == 1 ? one : several);
}

QString accompany(const QStringList &options)
{
    return subject(options, QStringLiteral("accompagne"), QStringLiteral("accompagnent"));
}

QString dashed(const CommandOption &option)
{
    return QStringLiteral("--") + option.name;
}

// A value as a shell takes it, "205/55R16" or "\"M. Dupont\"".
QString typed(const QString &value)
{
    return value.contains(QLatin1Char(' ')) ? QStringLiteral("\"%1\"").arg(value) : value;
}

// "--rim 6.5Jx16ET46 --rim \"17x7.5J ET45 5x112\"", "--compare 205/55R16
// 225/45R17": the option as it is given in one command, with the values of
// its example or others.
QString exampleOf(const CommandOption &option, const QStringList &values)
{
    QStringList words;
    for (const QString &value : values) {
        if (words.isEmpty() || option.perTyre)
            words << dashed(option);
        words << typed(value);
    }
    return words.join(QLatin1Char(' '));
}

QString exampleOf(const CommandOption &option)
{
    return exampleOf(option, option.example);
}

// "une jante comme 6.5Jx16ET46".
QString valueWanted(const CommandOption &option)
{
    return QStringLiteral("%1 comme %2").arg(option.what, typed(option.example.value(0)));
}

// Which tyre a refusal is about, "Proposition 2 : …" or "Pneu d’origine
// : …". A marking quotes itself, so of two tyres its refusal stands alone;
// a value given once per tyre (a rim) does not say whose it is.
QString ofTyre(qsizetype tyre, qsizetype tyres, const QString &refusal, bool named = false)
{
    if (tyres <= columnCount && !named)
        return refusal;
    const std::string name = tyres <= columnCount
        ? tyreTitle(tyre == 0 ? LeftColumn : RightColumn)
        : (tyre == 0 ? tyreTitle(LeftColumn) : candidateName(static_cast<std::size_t>(tyre - 1)));
    return QStringLiteral("%1 : %2").arg(fromUtf8(name), afterColon(refusal));
}

// Qt wraps the help at any space, but French keeps ";", ":", "»", "?" and
// "!" on the line of the word before them, and "«" on that of the word
// after: those spaces reach Qt as a mark it does not break at, made spaces
// again once the help is wrapped.
constexpr QChar heldSpace(u'\uE000');

QString heldTogether(const QString &text)
{
    return frenchSpacesHeld(text, heldSpace);
}

// The usage line as a terminal shows it, within 79 columns: broken before
// an option in brackets, inside one only where it is wider than a line,
// each command after the first on a line of its own, and the lines after
// the first under what follows the program's name, as git and the BSD
// manual pages set out theirs.
QString wrappedUsage(const QString &line)
{
    constexpr qsizetype width = 79;
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const QString opening = usage.left(usage.indexOf(QStringLiteral("%1")));
    const QString name = QCoreApplication::arguments().value(0);
    const qsizetype nameEnd = opening.size() + name.size();
    if (!line.startsWith(opening + name + QLatin1Char(' ')))
        return line;
    // A long path to the program would leave a narrow column: the lines
    // then start under the name itself.
    const qsizetype indent = width - nameEnd - 1 < 40 ? opening.size() : nameEnd + 1;

    // How many brackets are open before each character, and where a line
    // may break: at a space before "[" or "|".
    QList<int> depth(line.size() + 1, 0);
    for (qsizetype i = 0; i < line.size(); ++i)
        depth[i + 1] = depth[i] + (line[i] == u'[' ? 1 : line[i] == u']' ? -1 : 0);
    const auto breaksAt = [&line](qsizetype i) {
        return line[i] == u' ' && i + 1 < line.size() && QStringView(u"[|").contains(line[i + 1]);
    };
    // The pieces from `begin` to `end`, cut where at most `within` brackets
    // are open, and a piece wider than a line cut inside its brackets.
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    const auto cut = [&](const auto &self, qsizetype begin, qsizetype end, int within) -> void {
        qsizetype start = begin;
        bool inner = false;
        for (qsizetype i = begin; i <= end; ++i) {
            if (i < end && !(breaksAt(i) && depth[i] <= within)) {
                inner = inner || breaksAt(i);
                continue;
            }
            if (indent + i - start > width && inner)
                self(self, start, i, within + 1);
            else
                pieces.emplace_back(start, i);
            start = i + 1;
            inner = false;
        }
    };
    cut(cut, nameEnd + 1, line.size(), 1);

    QStringList lines{line.left(nameEnd)};
    for (const auto &[begin, end] : pieces) {
        const QString piece = line.mid(begin, end - begin);
        const bool command = piece.startsWith(u'|') && depth[begin] == 1;
        if (command || lines.last().size() + 1 + piece.size() > width)
            lines << QString(indent, u' ') + piece;
        else
            lines.last() += QLatin1Char(' ') + piece;
    }
    return lines.join(QLatin1Char('\n'));
}

// What follows --compare, said alike by every refusal that asks for it.
QString compareWants()
{
    return QStringLiteral("attend la dimension %1 puis celle %2, ou celles de 1 à %3 pneus proposés")
        .arg(fromUtf8(tyreRole(LeftColumn)), fromUtf8(tyreRole(RightColumn)))
        .arg(maximumCandidates);
}

// "--pdf --winter" forgot the file name, "--rim --winter" the wheel; a file
// really named so is written "./--winter".
std::optional<QString> optionForValue(const CommandOption &option, const QString &value)
{
    if (value.startsWith(QLatin1Char('-')) && value != QStringLiteral("-"))
        return QStringLiteral("%1 attend %2, pas l’option « %3 ».").arg(dashed(option), valueWanted(option), value);
    return std::nullopt;
}

class CommandLine
{
public:
    CommandLine();

    // The request, or the sentence that refuses the arguments.
    std::variant<Request, QString> parse(const QStringList &arguments);
    int run(const Request &request, const StandardStreams &streams) const;

private:
    std::variant<Request, QString> check(const QStringList &arguments) const;
    // The sentence for arguments Qt's parser turned down.
    QString parseError(const QStringList &arguments) const;
    // The wheels, the spacer and the file, checked once the tyres are read;
    // a sentence that refuses them, or nothing.
    std::optional<QString> checkWheels(SheetRequest &sheet) const;
    // More tyres proposed than a sheet holds.
    std::optional<QString> checkCandidateCount(const QStringList &sizes) const;
    std::optional<QString> checkPdf(QString &pdf) const;
    // An option given once per tyre: each value, after its count is
    // checked, handed to `read` with its tyre, which fills the tyre or
    // returns the sentence that refuses the value.
    template <typename Read>
    std::optional<QString> readPerTyre(OptionId id, CandidatesInputs &inputs, const Read &read) const;
    // The refusal of so many values of an option given once per tyre.
    QString perTyreCount(const CommandOption &row, qsizetype given, qsizetype tyres) const;
    std::optional<QString> checkPressure(SheetRequest &sheet) const;
    std::optional<QString> checkHandout(HandoutFields &handout) const;
    std::optional<QString> checkForgottenValues() const;
    std::variant<Request, QString> checkTyre() const;
    std::variant<Request, QString> checkEquivalents() const;
    // The options set that go with every command in `with` and with none
    // in `without`, the commands themselves left out.
    QStringList optionsSet(unsigned with, unsigned without) const;
    // The options that go so, set or not.
    QStringList optionNames(unsigned with, unsigned without) const;
    QString usage() const;
    int write(const SheetContent &content, const QString &pdf, const StandardStreams &streams) const;

    const CommandOption &option(OptionId id) const;
    bool isSet(OptionId id) const { return m_parser.isSet(option(id).name); }
    QStringList values(OptionId id) const { return m_parser.values(option(id).name); }
    QString value(OptionId id) const { return m_parser.value(option(id).name); }
    // The examples of these options, one after the other, as one command;
    // with several tyres proposed.
    QString example(std::initializer_list<OptionId> ids) const;
    QString severalExample(std::initializer_list<OptionId> ids) const;
    // The refusal of the first option given more than once that goes so
    // at most, or nothing.
    std::optional<QString> checkGivenOnce() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    const std::vector<CommandOption> m_options = commandOptions();
};

CommandLine::CommandLine()
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
{
    // "-bogus" is one unknown option, not five unknown letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(
        QStringLiteral("Compare deux dimensions de pneus, ou un pneu et jusqu’à %1 pneus proposés à sa place : la "
                       "fiche de comparaison (diamètres, compteur, garde au sol, équivalence selon la règle TNPF) en "
                       "texte, ou en PDF avec --pdf ; avec --tyre, la fiche d’un pneu seul ; avec --equivalents, les "
                       "dimensions équivalentes à un pneu. Sans option, le programme ouvre sa fenêtre.")
            .arg(maximumCandidates));
    // One list of the options: --help names them as the usage line does,
    // the three commands first.
    for (const CommandOption &row : m_options)
        m_parser.addOption(QCommandLineOption(row.name,
            heldTogether(QString(row.help)
                             .replace(exampleMark, exampleOf(row))
                             .replace(severalMark,
                                 exampleOf(option(CompareOption), option(CompareOption).several)
                                     + (row.perTyre ? QLatin1Char(' ') + exampleOf(row, row.several) : QString()))),
            row.valueName));
    // The usage line shows the sizes after --compare, where they belong.
    m_parser.addPositionalArgument(QStringLiteral("dimensions"),
        heldTogether(
            QStringLiteral("La dimension %1 puis celle %2, ou celles de 1 à %3 pneus proposés, après --compare.")
                .arg(fromUtf8(tyreRole(LeftColumn)), fromUtf8(tyreRole(RightColumn)))
                .arg(maximumCandidates)),
        usage());
}

const CommandOption &CommandLine::option(OptionId id) const
{
    return *std::find_if(m_options.begin(), m_options.end(), [id](const CommandOption &row) { return row.id == id; });
}

QString CommandLine::example(std::initializer_list<OptionId> ids) const
{
    QStringList examples;
    for (const OptionId id : ids)
        examples << exampleOf(option(id));
    return examples.join(QLatin1Char(' '));
}

QString CommandLine::severalExample(std::initializer_list<OptionId> ids) const
{
    QStringList examples;
    for (const OptionId id : ids)
        examples << exampleOf(option(id), option(id).several);
    return examples.join(QLatin1Char(' '));
}

std::optional<QString> CommandLine::checkGivenOnce() const
{
    for (const CommandOption &row : m_options) {
        // An option without a value, --compare, is counted by its name.
        const bool takesValue = !row.valueName.isEmpty();
        const qsizetype given = takesValue ? values(row.id).size() : m_parser.optionNames().count(row.name);
        if (!row.once || given < 2)
            continue;
        const QString how = row.onceHow.isEmpty() ? QStringLiteral(", par exemple {exemple}") : row.onceHow;
        return QStringLiteral("%1 se donne une fois%2.")
            .arg(dashed(row),
                QString(how).replace(
                    exampleMark, row.several.isEmpty() ? exampleOf(row) : exampleOf(row, row.several)));
    }
    return std::nullopt;
}

QString CommandLine::usage() const
{
    // "--rim jante", or "--compare origine remplacement".
    const auto written = [](const CommandOption &row) {
        QString text = dashed(row);
        const QString value = row.operands.isEmpty() ? row.valueName : row.operands;
        if (!value.isEmpty())
            text += QLatin1Char(' ') + value;
        return row.perTyre ? QStringLiteral("%1 %1 [%1…]").arg(text) : text;
    };
    QStringList commands;
    for (const CommandOption &command : m_options) {
        if (!command.command)
            continue;
        QString part = written(command);
        for (const CommandOption &row : m_options) {
            if (row.command || !(row.commands & command.commands) || row.within || row.insteadOf)
                continue;
            QString piece = written(row);
            for (const CommandOption &other : m_options) {
                if (!(other.commands & command.commands))
                    continue;
                if (other.within == row.id)
                    piece += QStringLiteral(" [%1]").arg(written(other));
                if (other.insteadOf == row.id)
                    piece += QStringLiteral(" | %1").arg(written(other));
            }
            part += QStringLiteral(" [%1]").arg(piece);
        }
        commands << part;
    }
    return QStringLiteral("[%1]").arg(commands.join(QStringLiteral(" | ")));
}

QStringList CommandLine::optionsSet(unsigned with, unsigned without) const
{
    QStringList set;
    for (const CommandOption &row : m_options) {
        if (!row.command && (row.commands & with) == with && !(row.commands & without) && isSet(row.id))
            set << dashed(row);
    }
    return set;
}

QStringList CommandLine::optionNames(unsigned with, unsigned without) const
{
    QStringList names;
    for (const CommandOption &row : m_options) {
        if (!row.command && (row.commands & with) == with && !(row.commands & without))
            names << dashed(row);
    }
    return names;
}

std::variant<Request, QString> CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return parseError(arguments);
    return check(arguments);
}

// Qt names an unknown option without its dashes, "-x" and "--x" alike: the
// refusal quotes what was typed, up to any "=value".
QString CommandLine::parseError(const QStringList &arguments) const
{
    QStringList typedOptions;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        if (argument.size() > 1 && argument.startsWith(QLatin1Char('-')))
            typedOptions << argument.left(argument.indexOf(QLatin1Char('=')));
    }
    const auto asTyped = [&typedOptions](const QString &name) {
        for (const QString &typedOption : typedOptions) {
            if (typedOption == QLatin1Char('-') + name || typedOption == QStringLiteral("--") + name)
                return typedOption;
        }
        return name;
    };
    // Qt tells a value missing after the last argument, or given to a
    // switch, before unknown options: so does the refusal, with that
    // option's own example.
    const auto rowOf = [this](const QString &typedOption) -> const CommandOption * {
        for (const CommandOption &row : m_options) {
            if (typedOption == QLatin1Char('-') + row.name || typedOption == dashed(row))
                return &row;
        }
        return nullptr;
    };
    const CommandOption *wrongValue = nullptr;
    for (qsizetype a = 1; a < arguments.size() && arguments[a] != QStringLiteral("--"); ++a) {
        const QString &argument = arguments[a];
        const CommandOption *row = rowOf(argument.left(argument.indexOf(QLatin1Char('='))));
        const bool last = a == arguments.size() - 1;
        if (row && (row->valueName.isEmpty() ? argument.contains(QLatin1Char('=')) : last))
            wrongValue = row;
    }
    QString error = m_parser.errorText();
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!wrongValue && unknown.size() == 1)
        error = QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg(asTyped(unknown[0]));
    else if (!wrongValue && !unknown.isEmpty()) {
        QStringList names;
        for (const QString &name : unknown)
            names << asTyped(name);
        error = QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
                    .arg(names.join(QStringLiteral(", ")));
    }
    QString wanted = example({CompareOption});
    if (wrongValue && !wrongValue->example.isEmpty())
        wanted = exampleOf(*wrongValue);
    else if (wrongValue) {
        // A switch, after the first command it goes with.
        const auto command = std::find_if(m_options.begin(), m_options.end(),
            [wrongValue](const CommandOption &row) { return row.command && (row.commands & wrongValue->commands); });
        wanted = exampleOf(*command) + QLatin1Char(' ') + dashed(*wrongValue);
    }
    return error + QStringLiteral(" ; voyez --help, par exemple %1.").arg(wanted);
}

std::variant<Request, QString> CommandLine::check(const QStringList &arguments) const
{
    if (m_parser.isSet(m_help) || m_parser.isSet(QStringLiteral("help-all")))
        return HelpRequest{m_parser.isSet(QStringLiteral("help-all"))};
    if (m_parser.isSet(m_version))
        return VersionRequest{};
    if (std::optional<QString> refusal = checkGivenOnce())
        return *refusal;
    const QStringList sizes = m_parser.positionalArguments();
    if (isSet(TyreOption))
        return checkTyre();
    if (isSet(EquivalentsOption) && !isSet(CompareOption))
        return checkEquivalents();
    if (isSet(CompareOption) && (isSet(EquivalentsOption) || !optionsSet(Equivalents, Compare).isEmpty()))
        return QStringLiteral("%1 avec --compare : demandez la fiche ou la liste, par exemple %2 ou %3.")
            .arg(subject((isSet(EquivalentsOption) ? QStringList{dashed(option(EquivalentsOption))} : QStringList())
                         + optionsSet(Equivalents, Compare),
                     QStringLiteral("ne va pas"), QStringLiteral("ne vont pas")),
                example({CompareOption}), example({EquivalentsOption}));
    if (!isSet(CompareOption)) {
        if (!sizes.isEmpty())
            return QStringLiteral("« %1 » : les dimensions suivent --compare, par exemple %2.")
                .arg(sizes.join(QLatin1Char(' ')), example({CompareOption}));
        if (!optionsSet(Equivalents, Compare).isEmpty())
            return QStringLiteral("%1 --equivalents et son pneu, par exemple %2.")
                .arg(accompany(optionsSet(Equivalents, Compare)), example({EquivalentsOption, ToleranceOption}));
        if (!optionsSet(Compare, 0).isEmpty())
            return QStringLiteral("%1 --compare, qui %2, par exemple %3.")
                .arg(accompany(optionsSet(Compare, 0)), compareWants(), example({CompareOption, PdfOption}));
        return QStringLiteral("« %1 » : rien à faire sans --compare, qui %2, par exemple %3.")
            .arg(arguments.mid(1).join(QLatin1Char(' ')), compareWants(), example({CompareOption}));
    }
    // A value forgotten makes the next option the value and what follows it
    // a size: said before the sizes are counted.
    if (std::optional<QString> refusal = checkForgottenValues())
        return *refusal;
    if (sizes.size() < 2)
        return QStringLiteral("--compare %1, par exemple %2 ou %3.")
            .arg(compareWants(), example({CompareOption}), severalExample({CompareOption}));
    if (std::optional<QString> refusal = checkCandidateCount(sizes))
        return *refusal;

    SheetRequest sheet;
    sheet.inputs.candidates.resize(static_cast<std::size_t>(sizes.size() - 1));
    for (qsizetype t = 0; t < sizes.size(); ++t) {
        const TyreReading reading = readSheetTyre(sizes[t].toStdString(), SizeTables::filled());
        if (!reading)
            return ofTyre(t, sizes.size(), fromUtf8(reading.error));
        static_cast<MarkedTyre &>(sheet.inputs.tyre(static_cast<std::size_t>(t))) = *reading.tyre;
    }
    sheet.inputs.shared.season = isSet(WinterOption) ? Season::Winter : Season::Summer;
    if (std::optional<QString> refusal = checkWheels(sheet))
        return *refusal;
    if (std::optional<QString> refusal = checkPressure(sheet))
        return *refusal;
    if (std::optional<QString> refusal = checkHandout(sheet.inputs.shared.handout))
        return *refusal;
    if (std::optional<QString> refusal = checkPdf(sheet.pdf))
        return *refusal;
    return sheet;
}

// --tyre and one marking, with the handout fields and --pdf at most: a
// spare tyre checked is handed over too.
std::variant<Request, QString> CommandLine::checkTyre() const
{
    const QString tyreExample = example({TyreOption});
    if (isSet(CompareOption))
        return QStringLiteral("--tyre lit un pneu seul et --compare en compare deux : donnez l’un ou l’autre, par "
                              "exemple %1.")
            .arg(tyreExample);
    if (isSet(EquivalentsOption) || !optionsSet(Equivalents, Compare | Tyre).isEmpty())
        return QStringLiteral("--tyre donne la fiche d’un pneu et %1 la liste de ses dimensions équivalentes : donnez "
                              "l’un ou l’autre, par exemple %2.")
            .arg(frenchList(QStringList{dashed(option(EquivalentsOption))} + optionNames(Equivalents, Compare | Tyre)),
                tyreExample);
    if (!optionsSet(Compare, Tyre).isEmpty())
        return QStringLiteral("%1 --compare ; --tyre ne prend que %2, par exemple %3.")
            .arg(accompany(optionsSet(Compare, Tyre)), frenchList(optionNames(Tyre, 0)),
                example({TyreOption, PdfOption}));
    const QStringList tyres = values(TyreOption);
    if (std::optional<QString> refusal = optionForValue(option(TyreOption), tyres.constFirst()))
        return *refusal;
    if (std::optional<QString> refusal = checkForgottenValues())
        return *refusal;
    if (!m_parser.positionalArguments().isEmpty())
        return QStringLiteral("« %1 » : --tyre lit un seul marquage ; écrit avec des espaces, il se met entre "
                              "guillemets, par exemple %2.")
            .arg(m_parser.positionalArguments().join(QLatin1Char(' ')), tyreExample);
    const TyreReading reading = readSheetTyre(tyres.constFirst().toStdString(), SizeTables::filled());
    if (!reading)
        return fromUtf8(reading.error);
    TyreRequest request{SheetTyre{*reading.tyre}, {}, {}};
    if (std::optional<QString> refusal = checkHandout(request.handout))
        return *refusal;
    if (std::optional<QString> refusal = checkPdf(request.pdf))
        return *refusal;
    return request;
}

// --equivalents and one tyre, with the rule's season or a tolerance, the
// set of sizes and --pdf.
std::variant<Request, QString> CommandLine::checkEquivalents() const
{
    if (std::optional<QString> refusal = checkForgottenValues())
        return *refusal;
    const QStringList extra = m_parser.positionalArguments();
    if (!extra.isEmpty())
        return QStringLiteral("« %1 » : --equivalents attend un seul pneu, écrit entre guillemets s’il a des espaces, "
                              "par exemple %2.")
            .arg(extra.join(QLatin1Char(' ')), example({EquivalentsOption}));
    if (!optionsSet(Compare, Tyre | Equivalents).isEmpty())
        return QStringLiteral("%1 --compare, pas --equivalents ; la liste donne les largeurs de jante admises de "
                              "chaque dimension.")
            .arg(accompany(optionsSet(Compare, Tyre | Equivalents)));
    // The handout fields head the sheets only.
    if (!optionsSet(Compare | Tyre, Equivalents).isEmpty())
        return QStringLiteral("%1 --compare et --tyre, pas --equivalents, par exemple %2.")
            .arg(accompany(optionsSet(Compare | Tyre, Equivalents)), example({CompareOption, ShopOption}));
    if (isSet(WinterOption) && isSet(ToleranceOption))
        return QStringLiteral("--winter et --tolerance ne vont pas ensemble : la liste suit la règle TNPF des %1 "
                              "ou une tolérance, par exemple %2.")
            .arg(fromUtf8(seasonTyres(Season::Winter)), example({EquivalentsOption, ToleranceOption}));
    EquivalentsRequest request;
    const TyreReading reading = readTyre(value(EquivalentsOption).toStdString(), SizeTables::filled());
    if (!reading)
        return fromUtf8(reading.inInches ? withWayOut(reading.error, "--compare ou --tyre la lisent") : reading.error);
    request.list.original = *reading.tyre;
    request.list.criterion = isSet(WinterOption) ? Season::Winter : Season::Summer;
    if (isSet(ToleranceOption)) {
        const NumberReading tolerance = readNumber(value(ToleranceOption).toStdString(), toleranceRule);
        if (!tolerance)
            return QStringLiteral("--tolerance : %1").arg(fromUtf8(tolerance.error));
        request.list.criterion = Tolerance{static_cast<int>(*tolerance.value)};
    }
    request.list.sizes = isSet(AllSizesOption) ? SizeSet::Tables : SizeSet::Etrto;
    if (std::optional<QString> refusal = checkPdf(request.pdf))
        return *refusal;
    return request;
}

std::optional<QString> CommandLine::checkForgottenValues() const
{
    // "--pressure --pdf": an option, not a negative number such as "-2".
    const auto isOption = [](const QString &value) {
        return value.size() > 1 && value[0] == QLatin1Char('-')
            && (value[1] == QLatin1Char('-') || value[1].isLetter());
    };
    for (const CommandOption &row : m_options) {
        if (row.what.isEmpty())
            continue;
        for (const QString &value : values(row.id)) {
            if (isOption(value))
                return optionForValue(row, value);
        }
    }
    if (isSet(PdfOption) && isOption(value(PdfOption))) {
        QString unused;
        return checkPdf(unused);
    }
    return std::nullopt;
}

std::optional<QString> CommandLine::checkCandidateCount(const QStringList &sizes) const
{
    QString refusal = fromUtf8(candidateCountRefusal(static_cast<std::size_t>(sizes.size() - 1)));
    if (refusal.isEmpty())
        return std::nullopt;
    // The fitter's own tyres, on two sheets, as the example.
    QStringList first{dashed(option(CompareOption))};
    for (const QString &size : sizes.mid(0, 1 + static_cast<qsizetype>(maximumCandidates)))
        first << typed(size);
    QStringList second = first.mid(0, 2);
    for (const QString &size : sizes.mid(1 + static_cast<qsizetype>(maximumCandidates)))
        second << typed(size);
    if (refusal.endsWith(QLatin1Char('.')))
        refusal.chop(1);
    return QStringLiteral("%1, par exemple %2 puis %3.")
        .arg(refusal, first.join(QLatin1Char(' ')), second.join(QLatin1Char(' ')));
}

QString CommandLine::perTyreCount(const CommandOption &row, qsizetype given, qsizetype tyres) const
{
    const PerTyreWords &words = *row.perTyre;
    const QString that = words.feminine ? QStringLiteral("celle") : QStringLiteral("celui");
    const QString givenWord = words.feminine ? QStringLiteral("données") : QStringLiteral("donnés");
    if (tyres == columnCount)
        return QStringLiteral("%1 se donne deux fois, %2 %3 puis %4 %5, par exemple %6 ; %7.")
            .arg(dashed(row), words.each, fromUtf8(tyreRole(LeftColumn)), that, fromUtf8(tyreRole(RightColumn)),
                exampleOf(row),
                given == 1 ? QStringLiteral("%1 %2 manque (%3)")
                                 .arg(words.each, fromUtf8(tyreRole(RightColumn)), words.notGuessed)
                           : QStringLiteral("%1 %2 ont été %3").arg(given).arg(words.several, givenWord));
    return QStringLiteral("%1 se donne %2 fois pour %3 pneus proposés, %4 %5 puis %6 de chacun dans l’ordre de "
                          "--compare, ou pas du tout, par exemple %7 ; %8.")
        .arg(dashed(row))
        .arg(tyres)
        .arg(tyres - 1)
        .arg(words.each, fromUtf8(tyreRole(LeftColumn)), that,
            exampleOf(option(CompareOption), option(CompareOption).several) + QLatin1Char(' ')
                + exampleOf(row, row.several),
            given == 1
                ? (words.feminine ? QStringLiteral("une seule a été donnée") : QStringLiteral("un seul a été donné"))
                : QStringLiteral("%1 ont été %2").arg(given).arg(givenWord));
}

template <typename Read>
std::optional<QString> CommandLine::readPerTyre(OptionId id, CandidatesInputs &inputs, const Read &read) const
{
    const QStringList given = values(id);
    const auto tyres = static_cast<qsizetype>(inputs.tyreCount());
    if (given.isEmpty())
        return std::nullopt;
    if (given.size() != tyres)
        return perTyreCount(option(id), given.size(), tyres);
    for (qsizetype t = 0; t < tyres; ++t) {
        if (std::optional<QString> refusal = optionForValue(option(id), given[t]))
            return refusal;
        if (std::optional<QString> refusal = read(given[t], inputs.tyre(static_cast<std::size_t>(t))))
            return ofTyre(t, tyres, *refusal, true);
    }
    return std::nullopt;
}

std::optional<QString> CommandLine::checkWheels(SheetRequest &sheet) const
{
    CandidatesInputs &inputs = sheet.inputs;
    if (isSet(SpacerOption) && !isSet(RimOption)) {
        if (inputs.tyreCount() == columnCount)
            return QStringLiteral("--spacer accompagne les deux jantes, par exemple %1.")
                .arg(example({RimOption, SpacerOption}));
        return QStringLiteral("--spacer accompagne les jantes, une pour chaque pneu, par exemple %1 %2.")
            .arg(severalExample({CompareOption, RimOption}), example({SpacerOption}));
    }
    // The point of a designation, whatever the locale: the refusal quotes
    // the rim as it is stamped.
    const auto readRim = [](const QString &rim, SheetTyre &tyre) -> std::optional<QString> {
        const WheelReading reading = readWheelFor(rim.toStdString(), tyre.marking.size, ".");
        if (!reading)
            return fromUtf8(reading.error);
        tyre.wheel = reading.wheel;
        return std::nullopt;
    };
    if (std::optional<QString> refusal = readPerTyre(RimOption, inputs, readRim))
        return refusal;
    if (isSet(SpacerOption)) {
        const NumberReading spacer = readSpacer(value(SpacerOption).toStdString());
        if (!spacer)
            return QStringLiteral("--spacer : %1").arg(fromUtf8(spacer.error));
        inputs.shared.spacer = *spacer.value;
    }
    return std::nullopt;
}

// "2.2" for both axles, "2.2/2.5" for the front then the rear.
std::optional<QString> CommandLine::checkPressure(SheetRequest &sheet) const
{
    if (!isSet(PressureOption))
        return std::nullopt;
    const PlacardReading reading = readPlacard(value(PressureOption).toStdString(), "--pressure");
    if (!reading)
        return fromUtf8(reading.error);
    sheet.inputs.shared.placard = reading.placard;
    return std::nullopt;
}

std::optional<QString> CommandLine::checkHandout(HandoutFields &handout) const
{
    for (const CommandOption &row : m_options) {
        const QStringList texts = row.handout ? values(row.id) : QStringList();
        if (texts.isEmpty())
            continue;
        const HandoutReading reading
            = readHandoutField(texts.constFirst().toStdString(), *row.handout, dashed(row).toStdString());
        if (!reading)
            return fromUtf8(reading.error);
        handout.text[*row.handout] = *reading.text;
    }
    return std::nullopt;
}

std::optional<QString> CommandLine::checkPdf(QString &pdf) const
{
    if (!isSet(PdfOption))
        return std::nullopt;
    pdf = value(PdfOption);
    if (pdf.isEmpty())
        return QStringLiteral("--pdf attend le chemin du fichier à écrire, par exemple %1.").arg(example({PdfOption}));
    if (pdf.startsWith(QLatin1Char('-')) && pdf != QStringLiteral("-"))
        return QStringLiteral("--pdf attend le chemin du fichier à écrire, pas l’option « %1 » ; pour un fichier "
                              "de ce nom, écrivez ./%1.")
            .arg(pdf);
    return std::nullopt;
}

int CommandLine::run(const Request &request, const StandardStreams &streams) const
{
    if (const auto *help = std::get_if<HelpRequest>(&request)) {
        QString text = m_parser.helpText().replace(heldSpace, u' ');
        const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, usageEnd, wrappedUsage(text.left(usageEnd)));
        if (help->withToolkitOptions)
            text += QLatin1Char('\n') + toolkitOptionsHelp();
        return deliver(text.toUtf8(), streams);
    }
    if (std::holds_alternative<VersionRequest>(request))
        return deliver(QStringLiteral("%1 %2\n")
                           .arg(QString::fromUtf8(buildinfo::projectName), QString::fromUtf8(buildinfo::version))
                           .toUtf8(),
            streams);

    const QByteArray separator = userDecimalSeparator();
    if (const auto *tyre = std::get_if<TyreRequest>(&request))
        return write(
            tyreContent(tyre->tyre, tyre->handout, viewOf(separator), QDate::currentDate()), tyre->pdf, streams);
    if (const auto *equivalents = std::get_if<EquivalentsRequest>(&request)) {
        EquivalentsList list = equivalents->list;
        list.rows = findEquivalents(SizeTables::filled(), list.original.size, list.criterion, list.sizes);
        return write(documentContent(equivalentsDocument(list, viewOf(separator)),
                         fromUtf8(equivalentsTitle(list.original)), QDate::currentDate()),
            equivalents->pdf, streams);
    }
    const auto &sheet = std::get<SheetRequest>(request);
    CandidatesInputs inputs = sheet.inputs;
    inputs.shared.day = coreDay(QDate::currentDate());
    return write(candidatesContent(inputs, viewOf(separator)), sheet.pdf, streams);
}

// As text, or as a PDF on standard output or in a file.
int CommandLine::write(const SheetContent &content, const QString &pdf, const StandardStreams &streams) const
{
    if (pdf.isEmpty())
        return deliver((sheetLines(content).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), streams);
    if (pdf == QStringLiteral("-")) {
        useBinaryOutput();
        return deliver(sheetPdf(content), streams);
    }
    bool refused = false;
    const QString failure = writeSheetPdf(pdf, content, &refused);
    if (failure.isEmpty())
        return 0;
    // A path turned down is the arguments' fault; a write that failed is not.
    if (refused)
        return refuse(failure
            + QStringLiteral(" ; donnez le chemin d’un fichier PDF dans un dossier existant où vous pouvez écrire."));
    return refuse(failure + QLatin1Char('.'), outputError);
}

// Only a file name is better renamed; a marking or a shop's name typed so
// comes from a terminal or a script set to another encoding.
QString notUtf8(const QStringList &arguments, qsizetype undecodable)
{
    const QString &argument = arguments[undecodable];
    const QString previous = undecodable > 0 ? arguments[undecodable - 1] : QString();
    const bool fileName = previous == QStringLiteral("--pdf") || previous == QStringLiteral("-pdf")
        || argument.startsWith(QStringLiteral("--pdf=")) || argument.startsWith(QStringLiteral("-pdf="));
    if (fileName)
        return QStringLiteral("« %1 » n’est pas écrit en UTF-8, le seul texte que le programme lit ; un nom de "
                              "fichier ainsi écrit désignerait un autre fichier que celui que vous avez donné : "
                              "renommez-le.")
            .arg(argument);
    return QStringLiteral("« %1 » n’est pas écrit en UTF-8, le seul texte que le programme lit : réglez le terminal "
                          "ou le script en UTF-8, par exemple LANG=fr_FR.UTF-8.")
        .arg(argument);
}

} // namespace

bool asksForWindow(int argc, const char *const argv[])
{
    return onlyToolkitOptions(argc, argv);
}

int runCommandLine(int argc, char *argv[])
{
    const StandardStreams streams = holdStandardStreams();
    prepareHeadlessPlatform();
    qInstallMessageHandler(keepSeriousMessages);
    int undecodable = -1;
    const QStringList arguments = commandLineArguments(argc, argv, &undecodable);
    // The toolkit is given none of the arguments: they are all the command's.
    int toolkitArgc = 1;
    QGuiApplication application(toolkitArgc, argv);
    connectConsole();
    registerBundledFonts();
    ParserWords words;
    QCoreApplication::installTranslator(&words);

    if (undecodable >= 0)
        return refuse(notUtf8(arguments, undecodable));
    CommandLine commandLine;
    const std::variant<Request, QString> parsed = commandLine.parse(arguments);
    if (const auto *refusal = std::get_if<QString>(&parsed))
        return refuse(*refusal);
    return commandLine.run(std::get<Request>(parsed), streams);
}

} // namespace tyrecompare
