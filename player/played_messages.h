#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checked_output.h"
#include "display_dump.h"
#include "ports.h"

namespace zentavo::keys {

// The calculator's messages as the key player shows them: each is written to standard error
// as it is shown, "<caption>: <text>". For the JSON output they are also kept, one byte
// or two each, since the engine shows only a handful of different messages.
class PlayedMessages : public MessageSink {
  public:
    PlayedMessages(CheckedOutput& errors, bool keep) : errors_(errors), keep_(keep) {}

    void showMessage(const std::string& caption, const std::string& text) override;

    // The messages kept since the last call.
    std::vector<ShownMessage> take();

  private:
    CheckedOutput& errors_;
    bool keep_;
    std::vector<ShownMessage> distinct_;
    std::vector<std::uint16_t> shown_;  // indexes into distinct_
};

}  // namespace zentavo::keys
