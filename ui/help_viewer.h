#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace zentavo::ui {

inline constexpr const char* kHelpFileName = "rpnhelp.html";

// Where the help file is looked for: beside the program, then in its installed data
// directory.
QStringList HelpSearchPaths();

// The first of the paths that names a readable file, or an empty text.
QString FindHelpFile(const QStringList& paths);

// The calculator's own help window. It is not modal: the calculator goes on working
// while it is open. Escape and Ctrl+W close it.
class HelpViewer : public QWidget {
    Q_OBJECT

  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file at its contents, or says that it cannot be found.
    void openContents(const QStringList& paths);

    QTextBrowser& browser() const { return *browser_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTextBrowser* browser_;
};

}  // namespace zentavo::ui
