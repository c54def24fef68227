/*
 * Gives each test a store under its own temporary folder and runs a helper program on that same
 * store. The folder is kept in configHome_ and in this process's environment; the paths and the
 * helper use the first, the store under test the second, so both have to change together.
 */
#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace zentavo::settings::testing {

void StoreTest::SetUp() {
    ASSERT_TRUE(root_.isValid());
    UseConfigHome(root_.filePath("config"));
}

void StoreTest::UseConfigHome(const QString& configHome) {
    configHome_ = configHome;
    // The store looks XDG_CONFIG_HOME up at each read and write.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
}

QByteArray StoreTest::StoreFileBytes() const {
    QFile file(StoreFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function, and the calling test goes on.
void StoreTest::PutStoreFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string StoreTest::ReadElsewhere(const std::string& valueName) const {
    return RunHelper({"read", QString::fromStdString(valueName)});
}

// The helper exits with 0 whatever the store reports about the write, so it takes a later read to
// show whether the text was kept.
void StoreTest::WriteElsewhere(const std::string& valueName, const std::string& text) const {
    RunHelper({"write", QString::fromStdString(valueName), QString::fromStdString(text)});
}

std::string StoreTest::RunHelper(const QStringList& arguments, int timeoutMs) const {
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome_);
    helper.setProcessEnvironment(environment);
    helper.start(ZENTAVO_STORE_HELPER, arguments);
    // False on a timeout or when the helper never started. The test is then marked as failed but
    // continues with whatever output there is, and QProcess kills a helper still running when it
    // is destroyed.
    const bool finished = helper.waitForFinished(timeoutMs);
    EXPECT_TRUE(finished && helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0)
        << "helper " << arguments.join(' ').toStdString() << ": "
        << helper.readAllStandardError().toStdString();
    return helper.readAllStandardOutput().toStdString();
}

}  // namespace zentavo::settings::testing
