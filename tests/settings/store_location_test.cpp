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

namespace {

struct HelperRun {
    bool ended = false;
    QString out;
};

// The helper with only the given variables, run as `uid` when one is given (root only).
HelperRun RunHelper(const QStringList& arguments, const QProcessEnvironment& environment,
                    std::optional<uid_t> uid = std::nullopt) {
    QProcess helper;
    helper.setProcessEnvironment(environment);
    QString program = QStringLiteral(ZENTAVO_STORE_HELPER);
    // Another user runs a copy in a folder that anyone may enter: the build may lie in one
    // that only its owner may enter, as a checkout in a folder made by mktemp -d does.
    const QTemporaryDir open;
    if (uid) {
        const auto anyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        const QString copy = open.filePath(QStringLiteral("store_helper"));
        if (QFile::setPermissions(open.path(), anyone) && QFile::copy(program, copy) &&
            QFile::setPermissions(copy, anyone)) {
            program = copy;
        }
        helper.setChildProcessModifier([id = *uid] {
            if (::setgid(id) != 0 || ::setuid(id) != 0) {
                ::_exit(3);
            }
        });
    }
    helper.start(program, arguments);
    HelperRun run;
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
                      Environment{"NeitherSet", nullptr, nullptr, "account"},
                      Environment{"BothEmpty", "", "", "account"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    const bool rootConfigBefore = QFileInfo::exists("/.config");
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));

    const HelperRun where = RunHelper({"where"}, environment, homeless);
    ASSERT_TRUE(where.ended);
    EXPECT_EQ(where.out, "");
    EXPECT_TRUE(RunHelper({"write", "Left", "0.5"}, environment, homeless).ended);
    const HelperRun read = RunHelper({"read", "Left"}, environment, homeless);
    EXPECT_TRUE(read.ended);
    EXPECT_EQ(read.out, "");
    EXPECT_EQ(QFileInfo::exists("/.config"), rootConfigBefore);
}

}  // namespace
