// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_options.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace tyrecompare {

namespace {

struct ToolkitOption
{
    std::string_view name;
    // What the value stands for in the help; empty for an option without one.
    const char *value;
    enum Form { Apart, Joined, Both } form;
    const char *help;
};

constexpr std::array<ToolkitOption, 15> toolkitOptions = {{
    {"style", "style", ToolkitOption::Both, "Le style de l’interface (par exemple fusion)."},
    {"stylesheet", "fichier", ToolkitOption::Both, "Une feuille de style Qt à appliquer."},
    {"widgetcount", "", ToolkitOption::Apart,
        "À la fin, le nombre de composants restés et le plus grand nombre à la fois."},
    {"reverse", "", ToolkitOption::Apart, "L’interface de droite à gauche."},
    {"qmljsdebugger", "port", ToolkitOption::Joined, "Le débogueur QML sur ce port."},
    {"platform", "plateforme", ToolkitOption::Apart, "La plateforme d’affichage (xcb, wayland, offscreen...)."},
    {"platformpluginpath", "dossier", ToolkitOption::Apart, "Où chercher les modules de plateforme."},
    {"platformtheme", "thème", ToolkitOption::Apart, "Le thème de plateforme."},
    {"plugin", "module", ToolkitOption::Apart, "Un module d’entrée supplémentaire."},
    {"qwindowgeometry", "géométrie", ToolkitOption::Apart, "La taille et la place de la première fenêtre."},
    {"qwindowicon", "icône", ToolkitOption::Apart, "L’icône des fenêtres."},
    {"qwindowtitle", "titre", ToolkitOption::Apart, "Le titre de la première fenêtre."},
    {"session", "session", ToolkitOption::Apart, "La session à restaurer."},
    {"display", "écran", ToolkitOption::Apart, "L’affichage X11 à utiliser (hôte:écran)."},
    {"geometry", "géométrie", ToolkitOption::Apart, "Comme -qwindowgeometry, sous X11."},
}};

} // namespace

bool onlyToolkitOptions(int argc, const char *const argv[])
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        // Qt reads "--style" as "-style".
        if (argument.substr(0, 2) == "--")
            argument.remove_prefix(1);
        if (argument.size() < 2 || argument.front() != '-')
            return false;
        argument.remove_prefix(1);
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const ToolkitOption *known = nullptr;
        for (const ToolkitOption &option : toolkitOptions) {
            if (option.name == name)
                known = &option;
        }
        if (!known)
            return false;
        // Qt reads "-name=value" for a few options alone; for the others it
        // would ignore it, and the window would open as if it were not there.
        const bool takesValue = known->value[0] != '\0';
        if (equals != std::string_view::npos) {
            if (!takesValue || known->form == ToolkitOption::Apart)
                return false;
            continue;
        }
        if (known->form == ToolkitOption::Joined)
            return false;
        // The value is the next argument.
        if (takesValue && ++i >= argc)
            return false;
    }
    return true;
}

QString toolkitOptionsHelp()
{
    QStringList names;
    qsizetype widest = 0;
    for (const ToolkitOption &option : toolkitOptions) {
        QString name = QStringLiteral("-") + QString::fromLatin1(option.name.data(), qsizetype(option.name.size()));
        if (option.value[0] != '\0')
            name += (option.form == ToolkitOption::Joined ? QStringLiteral("=<%1>") : QStringLiteral(" <%1>"))
                        .arg(QString::fromUtf8(option.value));
        widest = std::max(widest, name.size());
        names << name;
    }
    QString help = QStringLiteral("Options propres à Qt, pour la fenêtre :\n");
    for (std::size_t i = 0; i < toolkitOptions.size(); ++i) {
        help += QStringLiteral("  ") + names[qsizetype(i)].leftJustified(widest + 2)
            + QString::fromUtf8(toolkitOptions[i].help) + QLatin1Char('\n');
    }
    return help;
}

} // namespace tyrecompare
