#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace zentavo::settings::testing {

// Every test starts from an empty store in a config folder of its own, never the user's.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // Moves the store under configHome, which need not exist yet.
    void UseConfigHome(const QString& configHome);

    QString TempPath(const QString& name) const { return root_.filePath(name); }
    QString ConfigHome() const { return configHome_; }
    QString StoreFolder() const { return configHome_ + "/Brovane"; }
    QString StoreFile() const { return StoreFolder() + "/Zentavo.conf"; }

    // The store file as bytes on disk, "" when missing; and put there by a program that does
    // not go through the store.
    QByteArray StoreFileBytes() const;
    void PutStoreFile(const QByteArray& bytes) const;

    // The same store used by another program: the helper, started with XDG_CONFIG_HOME only.
    std::string ReadElsewhere(const std::string& valueName) const;
    void WriteElsewhere(const std::string& valueName, const std::string& text) const;

    // Runs the helper with `arguments`; its standard output. The run fails the test when the
    // helper does not end well within `timeoutMs`.
    std::string RunHelper(const QStringList& arguments, int timeoutMs = 30000) const;

  private:
    QTemporaryDir root_;
    QString configHome_;
};

}  // namespace zentavo::settings::testing
