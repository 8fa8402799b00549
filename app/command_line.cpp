// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "build_info.h"
#include "console.h"
#include "core_text.h"
#include "sheet_module.h"
#include "size_designation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace tyrecompare {

namespace {

constexpr int usageError = 2;
// A part of the program is missing: not the user's input.
constexpr int installationFault = 1;

// The parser's own words, in French like the rest of the program.
class ParserWords : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (std::string_view(context) != "QCommandLineParser")
            return {};
        static const std::array<std::pair<std::string_view, const char *>, 10> words = {{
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
        }};
        for (const auto &[english, french] : words) {
            if (english == sourceText)
                return QString::fromUtf8(french);
        }
        if (std::string_view(sourceText) == "Arguments:")
            return QStringLiteral("Arguments :");
        return {};
    }

    bool isEmpty() const override { return false; }
};

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int refuse(const QString &sentence, int status = usageError)
{
    write(stderr, QStringLiteral("%1 : %2\n").arg(QCoreApplication::applicationName(), sentence));
    return status;
}

// The sizes the tables know, as the refusal of an unknown one names them.
QString knownSizes()
{
    const SizeTables tables = SizeTables::filled();
    QStringList widths, wheels;
    for (Position p = tables.WidthTable.lowerBound(); p <= tables.WidthTable.upperBound(); ++p)
        widths << QString::number(tables.WidthTable(p));
    for (Position p = tables.WheelSizeTable.lowerBound(); p <= tables.WheelSizeTable.upperBound(); ++p)
        wheels << fromUtf8(formatGeneral(tables.WheelSizeTable(p), "."));
    return QStringLiteral("les largeurs %1 mm, les séries %2 à %3 de 5 en 5 et les jantes %4 pouces")
        .arg(widths.join(QStringLiteral(", ")))
        .arg(tables.RatioTable(tables.RatioTable.lowerBound()))
        .arg(tables.RatioTable(tables.RatioTable.upperBound()))
        .arg(wheels.join(QStringLiteral(", ")));
}

const QString example = QStringLiteral("--compare 205/55R16 225/45R17");

void keepSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        write(stderr, message + QLatin1Char('\n'));
}

// The toolkit's notes from before it is known whether the window or the
// command line runs: passed on once the window is sure, or (but for the
// serious ones) dropped for the command line.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBeforeHolding = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        handlerBeforeHolding(type, context, message);
        return;
    }
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, message});
}

// From now on, and for what was held, the given handler.
void passHeldMessagesTo(QtMessageHandler handler)
{
    qInstallMessageHandler(handler);
    for (const HeldMessage &held : heldMessages) {
        const QMessageLogContext context(
            held.file.constData(), held.line, held.function.constData(), held.category.constData());
        handler(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

void prepareCommandLineRun()
{
    prepareHeadlessPlatform();
    qInstallMessageHandler(keepSeriousMessages);
}

void holdToolkitMessages()
{
    handlerBeforeHolding = qInstallMessageHandler(holdMessage);
}

void releaseToolkitMessages()
{
    passHeldMessagesTo(handlerBeforeHolding);
}

bool isCommandLineRun(int argc, const char *const argv[])
{
    static constexpr std::array<std::string_view, 9> options
        = {"--compare", "--pdf", "--winter", "--help", "--help-all", "--version", "-h", "-v", "-?"};
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        argument = argument.substr(0, argument.find('='));
        if (std::find(options.begin(), options.end(), argument) != options.end())
            return true;
    }
    return false;
}

bool hasArgumentsLeft()
{
    return QCoreApplication::arguments().size() > 1;
}

int runCommandLine()
{
    // Also where the toolkit started first, for arguments it did not know:
    // of its notes so far, only the serious ones.
    passHeldMessagesTo(keepSeriousMessages);
    connectConsole();
    ParserWords words;
    QCoreApplication::installTranslator(&words);

    QCommandLineParser parser;
    // "-bogus" is one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Compare deux dimensions de pneus : la fiche de comparaison (diamètres, compteur, garde au "
                       "sol, équivalence selon la règle TNPF) en texte, ou en PDF avec --pdf. Sans option, le "
                       "programme ouvre sa fenêtre."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption compare(QStringLiteral("compare"),
        QStringLiteral("Compare la dimension d’origine à celle de remplacement, écrites LARGEUR/SÉRIE puis R et la "
                       "jante, avec ou sans espace, par exemple 205/55R16, \"205/55 R16\" ou 215/75R17.5."));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
        QStringLiteral("Écrit la fiche dans ce fichier PDF (une page A4) au lieu de l’afficher en texte."),
        QStringLiteral("fichier"));
    const QCommandLineOption winter(
        QStringLiteral("winter"), QStringLiteral("Applique la règle TNPF des pneus hiver (M+S)."));
    parser.addOptions({compare, pdf, winter});
    parser.addPositionalArgument(QStringLiteral("origine"), QStringLiteral("La dimension d’origine, avec --compare."));
    parser.addPositionalArgument(
        QStringLiteral("remplacement"), QStringLiteral("La dimension de remplacement, avec --compare."));

    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText() + QStringLiteral(" ; voyez --help, par exemple %1.").arg(example));
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout,
            QStringLiteral("%1 %2\n").arg(
                QString::fromUtf8(buildinfo::projectName), QString::fromUtf8(buildinfo::version)));
        return 0;
    }
    const QStringList sizes = parser.positionalArguments();
    if (!parser.isSet(compare) && !sizes.isEmpty())
        return refuse(QStringLiteral("« %1 » : les dimensions suivent --compare, par exemple %2.")
                          .arg(sizes.join(QLatin1Char(' ')), example));
    if (!parser.isSet(compare) && (parser.isSet(pdf) || parser.isSet(winter)))
        return refuse(QStringLiteral("--pdf et --winter accompagnent --compare et ses deux dimensions, par exemple "
                                     "%1 --pdf fiche.pdf.")
                          .arg(example));
    if (!parser.isSet(compare))
        return refuse(QStringLiteral("« %1 » : rien à faire sans --compare et deux dimensions, par exemple %2.")
                          .arg(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')), example));
    if (sizes.size() != 2)
        return refuse(QStringLiteral("--compare attend deux dimensions, celle d’origine puis celle de "
                                     "remplacement, par exemple %1.")
                          .arg(example));

    std::array<TyreSize, columnCount> tyres;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const QString &written = sizes[c];
        const std::optional<SizeDesignation> designation = readDesignation(written.toStdString());
        if (!designation)
            return refuse(QStringLiteral("« %1 » n’est pas une dimension de pneu ; écrivez LARGEUR/SÉRIE puis R et "
                                         "la jante, avec ou sans espace, par exemple 205/55R16, \"205/55 R16\" ou "
                                         "215/75R17.5.")
                              .arg(written));
        const std::optional<TyreSize> size = sizeFor(*designation, SizeTables::filled());
        if (!size)
            return refuse(QStringLiteral("« %1 » n’est pas dans les tables, qui connaissent %2.")
                              .arg(written.trimmed(), knownSizes()));
        tyres[c] = *size;
    }

    const Season season = parser.isSet(winter) ? Season::Winter : Season::Summer;
    const QByteArray separator = userDecimalSeparator();
    const QString path = parser.value(pdf);
    if (parser.isSet(pdf) && path.isEmpty())
        return refuse(QStringLiteral("--pdf attend le chemin du fichier à écrire, par exemple --pdf fiche.pdf."));
    QString whyNot;
    const SheetModule *sheet = sheetModule(&whyNot);
    if (!sheet)
        return refuse(QStringLiteral("la fiche de comparaison manque : %1.").arg(whyNot), installationFault);
    if (parser.isSet(pdf)) {
        const QString failure = sheet->writePdf(
            path, tyres[LeftColumn], tyres[RightColumn], season, viewOf(separator), QDate::currentDate());
        if (!failure.isEmpty())
            return refuse(failure
                + QStringLiteral(" ; donnez le chemin d’un fichier PDF dans un dossier existant où vous pouvez "
                                 "écrire."));
        return 0;
    }
    const QStringList lines
        = sheet->lines(tyres[LeftColumn], tyres[RightColumn], season, viewOf(separator), QDate::currentDate());
    write(stdout, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return 0;
}

} // namespace tyrecompare
