#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zentavo::ui {

QStringList HelpSearchPaths() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    // applicationDirPath needs the application object to exist already. cleanPath folds steps
    // upwards: from /opt/app/bin, a data path of ../share would give /opt/app/share/rpnhelp.html.
    return {programDir.filePath(QLatin1String(kHelpFileName)),
            QDir::cleanPath(programDir.filePath(QStringLiteral(ZENTAVO_DATA_FROM_BIN "/") +
                                                QLatin1String(kHelpFileName)))};
}

QString FindHelpFile(const QStringList& paths) {
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // isFile turns away a directory of that name, which could be readable too.
        if (file.isFile() && file.isReadable()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(QStringLiteral("Zentavo Help"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 640);
}

// The keys that close a document window elsewhere on the desktop, which the document passes
// on. Taken as keys rather than shortcuts: on Wayland Qt makes a window active only after the
// keys that came with its keyboard focus, and a shortcut pressed as the help appears was lost.
void HelpViewer::keyPressEvent(QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    if (pressed == QKeySequence(Qt::Key_Escape) || pressed == QKeySequence(Qt::CTRL | Qt::Key_W)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::openContents(const QStringList& paths) {
    const QString file = FindHelpFile(paths);
    if (file.isEmpty()) {
        QString list;
        for (const QString& path : paths) {
            // Escaping keeps a < or & in a path from being read as markup.
            list += QStringLiteral("<li>%1</li>").arg(path.toHtmlEscaped());
        }
        // One arg call fills both places in a single pass, so a percent sign followed by a digit
        // in a path stays plain text.
        browser_->setHtml(
            QStringLiteral("<h2>Help is not available</h2>"
                           "<p>The help file %1 could not be found. It was looked for here:</p>"
                           "<ul>%2</ul>")
                .arg(QLatin1String(kHelpFileName), list));
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(file));
    // Opening it again after reading on comes back to the contents at the top.
    browser_->verticalScrollBar()->setValue(0);
}

}  // namespace zentavo::ui
