/*
 * Wires the designer's S-parameter export to its file-menu items, pop-up items and list button,
 * each of which ends in Save, SaveAndPlot or SaveAndAnalyse. All three first call Export, which
 * asks for a file name and writes the sweep circuit's two-port table; an empty path from it stops
 * the command before anything else happens. Save then adds the file to the recent S-parameter
 * list, while the other two hand the path to a sibling program through the replaceable launcher.
 * The "&Load" choice only emits loadRequested, so loading is up to whatever is connected to that
 * signal.
 */
#include "gammaplot/ui/sparexportcommands.h"

#include "gammaplot/core/sparexport.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/designerservices.h"
#include "ui/launcher.h"

namespace gammaplot {

SParameterExportCommands::SParameterExportCommands(DesignerDocument& document, DesignerServices& services,
                                                   QObject* parent)
    : QObject(parent), document_(document), services_(services), launcher_(ui::StartSiblingProgram) {}

void SParameterExportCommands::attach(DesignerMenus& menus) {
  menus.bindPage2Action(QStringLiteral("SParameterSpeichern1"), QStringLiteral("Save the circuit's S-parameters"),
                        this, [this] { Save(); });
  menus.bindPage2Action(QStringLiteral("SParameterGrafik1"), QStringLiteral("Plot the circuit's S-parameters"), this,
                        [this] { SaveAndPlot(); });
  menus.bindPage2Action(QStringLiteral("SParameterAuswerten1"), QStringLiteral("Analyse the circuit's S-parameters"),
                        this, [this] { SaveAndAnalyse(); });

  // The chart page's pop-up menu, after its editing commands.
  menus.addPopupSeparator();
  menus.addPopupItem(QStringLiteral("SParameterSpeichern2"), QStringLiteral("Save S-Parameters"), this,
                     [this] { Save(); });
  menus.addPopupItem(QStringLiteral("SParameterGrafik2"), QStringLiteral("Graphic Output of S-Parameters"), this,
                     [this] { SaveAndPlot(); });
  menus.addPopupItem(QStringLiteral("SParameterAuswerten2"), QStringLiteral("Evaluate S-Parameters"), this,
                     [this] { SaveAndAnalyse(); });

  // The button asks first instead of loading straight away.
  menus.bindListButton(QStringLiteral("SParameterBtn"), QStringLiteral("To load or save S-parameters"), this,
                       [this] { ListButton(); },
                       {{QStringLiteral("&Save"), [this] { Save(); }},
                        {QStringLiteral("&Graphic"), [this] { SaveAndPlot(); }},
                        {QStringLiteral("&Analyze"), [this] { SaveAndAnalyse(); }},
                        {QStringLiteral("&Load"), [this] { emit loadRequested(); }}});
}

SParameterExportCommands::Written SParameterExportCommands::Export() {
  const QString path = services_.chooseFile({true, QStringLiteral("Save S-Parameters"),
                                             QStringLiteral("S-Parameter Files (*.spm *.s2p)"), QStringLiteral("spm"),
                                             QStringLiteral("GAMMAPLOT.SPM")});
  // No file chosen gives an empty Written, which every caller treats as the signal to stop.
  if (path.isEmpty()) return {};
  // The int carried by the result is the nominal row, kept in Written and later passed to quadnet.
  const engine::Read<int> written = WriteTwoPortTable(path.toStdString(), document_.sweepCircuit());
  // On a write failure the message is shown and the empty Written keeps callers from remembering
  // the file or starting a program.
  if (!written.ok()) {
    services_.showMessage(QString::fromStdString(written.status.message));
    return {};
  }
  return {path, written.value};
}

bool SParameterExportCommands::Save() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  // Only this command adds the file to the recent list; plotting and analysing do not.
  services_.rememberFile(RecentList::SParameters, written.path);
  return true;
}

// False when the file was not chosen or written, otherwise whatever the launcher returns; the
// nominal row goes as a decimal second argument, so row 12 becomes "12".
bool SParameterExportCommands::SaveAndAnalyse() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  // An argument list reaches the program as it is: no quotes around the path.
  return launcher_(services_.dialogParent(), QStringLiteral("quadnet"),
                   {written.path, QString::number(written.nominalRow)});
}

bool SParameterExportCommands::SaveAndPlot() {
  const Written written = Export();
  if (written.path.isEmpty()) return false;
  // Returns the launcher's result, false if spview could not be started.
  return launcher_(services_.dialogParent(), QStringLiteral("spview"), {written.path});
}

void SParameterExportCommands::ListButton() {
  const int answer = services_.ask(
      QStringLiteral("Do you want to save, to analyze, to display or to load S-parameters?"),
      {QStringLiteral("&Save"), QStringLiteral("&Analyze"), QStringLiteral("&Display"), QStringLiteral("&Load")});
  // The cases follow the order of the buttons above, counted from 1, so "&Display" maps to
  // SaveAndPlot; any other answer does nothing.
  switch (answer) {
    case 1: Save(); break;
    case 2: SaveAndAnalyse(); break;
    case 3: SaveAndPlot(); break;
    case 4: emit loadRequested(); break;
    default: break;
  }
}

}  // namespace gammaplot
