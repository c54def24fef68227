// Where the store is: the configuration folder from the environment, else from the user's
// account, else nowhere, never the root folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "store_location.h"

namespace {

struct HelperRun {
    bool started = false;
    bool ended = false;
    QString out;
};

// The helper with only the given variables, run as `uid` when one is given (root only), from
// `program` (a copy of it), in the root folder.
HelperRun RunHelper(const QStringList& arguments, const QProcessEnvironment& environment,
                    std::optional<uid_t> uid = std::nullopt,
                    const QString& program = ZENTAVO_STORE_HELPER) {
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.setWorkingDirectory("/");
    if (uid) {
        helper.setChildProcessModifier([id = *uid] {
            if (::setgid(id) != 0 || ::setuid(id) != 0) {
                ::_exit(3);
            }
        });
    }
    helper.start(program, arguments);
    HelperRun run;
    run.started = helper.waitForStarted(30000);
    run.ended = helper.waitForFinished(30000) && helper.exitStatus() == QProcess::NormalExit &&
                helper.exitCode() == 0;
    run.out = QString::fromLocal8Bit(helper.readAllStandardOutput());
    return run;
}

QString AccountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

struct Environment {
    const char* name;
    const char* xdgConfigHome;  // nullptr: unset
    const char* home;           // nullptr: unset
    const char* configHome;     // where the store's folder is expected; "account" for
                                // the account's home/.config
};

void PrintTo(const Environment& environment, std::ostream* out) {
    *out << environment.name;
}

class StoreLocationTest : public ::testing::TestWithParam<Environment> {};

TEST_P(StoreLocationTest, FollowsTheEnvironmentThenTheAccount) {
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    if (GetParam().xdgConfigHome != nullptr) {
        environment.insert("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
    }
    if (GetParam().home != nullptr) {
        environment.insert("HOME", GetParam().home);
    }
    const QString expected = QString(GetParam().configHome) == "account"
                                 ? AccountHome() + "/.config"
                                 : QString(GetParam().configHome);
    ASSERT_FALSE(expected.startsWith("/.config"));
    const HelperRun where = RunHelper({"where"}, environment);
    ASSERT_TRUE(where.ended);
    EXPECT_EQ(where.out, expected + "/Brovane/Zentavo.conf");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StoreLocationTest,
    ::testing::Values(Environment{"ConfigHomeSet", "/x/config", "/x/home", "/x/config"},
                      Environment{"OnlyHomeSet", nullptr, "/x/home", "/x/home/.config"},
                      Environment{"EmptyConfigHome", "", "/x/home", "/x/home/.config"},
                      Environment{"RelativeConfigHome", "cfg", "/x/home", "/x/home/.config"},
                      Environment{"DotConfigHome", "./cfg", "/x/home", "/x/home/.config"},
                      Environment{"NeitherSet", nullptr, nullptr, "account"},
                      Environment{"BothEmpty", "", "", "account"}),
    [](const auto& info) { return std::string(info.param.name); });

// A relative folder would name a folder under wherever the program runs: it counts as unset,
// for the state and the cache as for the configuration.
TEST(StoreLocation, RelativeFoldersCountAsUnset) {
    struct Folder {
        const char* variable;
        std::optional<QString> (*find)();
        const char* underHome;
    };
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/x/home");
    for (const Folder& folder :
         {Folder{"XDG_CONFIG_HOME", &zentavo::settings::ConfigHome, ".config"},
          Folder{"XDG_STATE_HOME", &zentavo::settings::StateHome, ".local/state"},
          Folder{"XDG_CACHE_HOME", &zentavo::settings::CacheHome, ".cache"}}) {
        const QByteArray before = qgetenv(folder.variable);
        for (const char* relative : {"st", "./st", "../st", "st/"}) {
            qputenv(folder.variable, relative);
            EXPECT_EQ(folder.find(), "/x/home/" + QString(folder.underHome))
                << folder.variable << "=" << relative;
        }
        qputenv(folder.variable, "/abs/st");
        EXPECT_EQ(folder.find(), "/abs/st") << folder.variable;
        qputenv(folder.variable, before);
    }
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_STATE_HOME", state);
}

// A user with no account entry and neither variable set has no home folder: the program
// keeps no settings, rather than keep them under the root folder.
TEST(StoreLocation, NoHomeAtAllMeansNoStore) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to run as a user with no account entry";
    }
    uid_t homeless = 54321;
    while (::getpwuid(homeless) != nullptr) {
        ++homeless;
    }
    // The build tree may lie where no other user can go (root's home folder, a clone in a
    // folder made by mktemp -d): that user runs a copy in a temporary folder of this test's,
    // which others may pass through but not look into.
    const QTemporaryDir reachable;
    ASSERT_TRUE(reachable.isValid());
    const QString helper = reachable.filePath("settings_store_helper");
    ASSERT_TRUE(QFile::copy(ZENTAVO_STORE_HELPER, helper));
    const auto passable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(reachable.path(), passable));
    ASSERT_TRUE(QFile::setPermissions(helper, passable | QFile::ReadGroup | QFile::ReadOther));
    const bool rootConfigBefore = QFileInfo::exists("/.config");
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));

    const HelperRun where = RunHelper({"where"}, environment, homeless, helper);
    if (!where.started) {
        GTEST_SKIP() << "a user with no account cannot reach the temporary folder "
                     << reachable.path().toStdString();
    }
    ASSERT_TRUE(where.ended);
    EXPECT_EQ(where.out, "");
    EXPECT_TRUE(RunHelper({"write", "Left", "0.5"}, environment, homeless, helper).ended);
    const HelperRun read = RunHelper({"read", "Left"}, environment, homeless, helper);
    EXPECT_TRUE(read.ended);
    EXPECT_EQ(read.out, "");
    EXPECT_EQ(QFileInfo::exists("/.config"), rootConfigBefore);
}

}  // namespace
