#include "ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <utility>

namespace zentavo::testing {
namespace {

UiFixture* testUnderWay = nullptr;

QStringList EntriesUnder(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

}  // namespace

settings::Store& StoreOfTheTest() {
    return testUnderWay->store();
}

QString SessionFileOfTheTest() {
    return testUnderWay->sessionFile();
}

QString UiFixture::storeFile() const {
    return kept_->filePath(QStringLiteral("config/Brovane/Zentavo.conf"));
}

QString UiFixture::sessionFile() const {
    return kept_->filePath(QStringLiteral("state/Brovane/Zentavo.state"));
}

void UiFixture::begin() {
    kept_ = std::make_unique<QTemporaryDir>();
    untouched_ = std::make_unique<QTemporaryDir>();
    runtime_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kept_->isValid() && untouched_->isValid() && runtime_->isValid());
    store_ = std::make_unique<settings::FileStore>(storeFile());
    testUnderWay = this;
    qputenv("XDG_CONFIG_HOME", untouched_->filePath("config").toLocal8Bit());
    qputenv("XDG_STATE_HOME", untouched_->filePath("state").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    unexpected_.clear();
    seen_.reset();
    expectingBox_ = false;
    expectingDialog_ = false;
    watchdog_.setInterval(20);
    connect(&watchdog_, &QTimer::timeout, this, &UiFixture::watch, Qt::UniqueConnection);
    watchdog_.start();
}

void UiFixture::end() {
    watchdog_.stop();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
    }
    const QStringList reachedFor = EntriesUnder(untouched_->path());
    testUnderWay = nullptr;
    store_.reset();
    kept_.reset();
    untouched_.reset();
    runtime_.reset();
    QVERIFY2(unexpected_.isEmpty(), qPrintable(unexpected_.join(QStringLiteral("; "))));
    QVERIFY2(reachedFor.isEmpty(), qPrintable(QStringLiteral("the user's folders were written: ") +
                                              reachedFor.join(QStringLiteral(", "))));
}

std::optional<SeenBox> UiFixture::expectBox(const std::function<void()>& action, int waitMs,
                                            std::function<void()> whileShown) {
    seen_.reset();
    whileShown_ = std::move(whileShown);
    expectingBox_ = true;
    action();
    QElapsedTimer waiting;
    waiting.start();
    // With waitMs at 0 this loop does not run: the box must have come and gone inside action().
    while (!seen_ && waiting.elapsed() < waitMs) {
        QTest::qWait(10);
    }
    expectingBox_ = false;
    whileShown_ = nullptr;
    return seen_;
}

ModalRun UiFixture::whileOpen(const std::function<void()>& open,
                              const std::function<void(QDialog&)>& act) {
    ModalRun run;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (!run.opened) {
            // Later ticks see this flag and take a modal dialog still open as one that act() left
            // behind.
            run.opened = true;
            act(*dialog);
            return;
        }
        run.leftOpen = true;
        dialog->done(QDialog::Rejected);
    });
    poll.start();
    expectingDialog_ = true;
    open();
    expectingDialog_ = false;
    return run;
}

void UiFixture::watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    // The dialog that whileOpen() waits for is its to deal with.
    if (expectingDialog_ && box == nullptr) {
        return;
    }
    if (expectingBox_ && !seen_ && box != nullptr) {
        seen_ = SeenBox{box->windowTitle(),     box->text(),  box->icon(),
                        box->standardButtons(), box->width(), box->font()};
        if (whileShown_) {
            whileShown_();
        }
        // A box without an OK button falls through and is reported as unexpected, though it was
        // recorded.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    }
    const QString what = box != nullptr ? box->windowTitle() + QStringLiteral(": ") + box->text()
                                        : modal->windowTitle();
    // Only gathered here; end() fails the test with the whole list.
    unexpected_.append(QStringLiteral("unexpected modal box \"%1\"").arg(what));
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace zentavo::testing
