// Runs the store from a process of its own, for the tests of two programs sharing it.
//   settings_store_helper read NAME         prints the stored text of NAME
//   settings_store_helper write NAME TEXT   stores TEXT as NAME
//   settings_store_helper where             prints the store's file, nothing when none
#include <QFile>
#include <iostream>
#include <string_view>

#include "settings_store.h"

int main(int argc, char** argv) {
    using namespace zentavo::settings;
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "read" && argc == 3) {
        std::cout << TheUserStore().read(argv[2]);
        return 0;
    }
    if (command == "write" && argc == 4) {
        TheUserStore().write(argv[2], argv[3]);
        return 0;
    }
    if (command == "where" && argc == 2) {
        std::cout << QFile::encodeName(UserStoreFile().value_or(QString())).toStdString();
        return 0;
    }
    std::cerr << "usage: settings_store_helper read NAME | write NAME TEXT | where\n";
    return 2;
}
