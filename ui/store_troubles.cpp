/*
 * Reports a file's trouble on the first call for that file and drops later ones, even with a
 * different problem.
 */
#include "store_troubles.h"

#include <cstdio>

#include "messages.h"

namespace zentavo::ui {

void StoreTroubles::report(settings::KeptFile file, const settings::StoreProblem& problem,
                           Where where) {
    // ErrorOnly marks the file too, so no later report opens a box.
    if (!said_.insert(file).second) {
        return;
    }
    std::fputs(settings::ErrorLine(file, problem).c_str(), stderr);
    if (where == Where::ErrorAndWindow) {
        const settings::StoreNotice notice = settings::NoticeOf(file, problem);
        boxes_.showMessage(CaptionOf(notice.title), notice.text);
    }
}

}  // namespace zentavo::ui
