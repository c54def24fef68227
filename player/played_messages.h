#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "checked_output.h"
#include "ports.h"

namespace zentavo::keys {

// The calculator's messages as the key player shows them: each is written to standard error
// as it is shown, "<caption>: <text>". For the JSON output they are also kept, two bytes
// each, since the engine shows only a handful of different messages: a run of millions of
// keys may show a message on every key.
class PlayedMessages : public MessageSink {
  public:
    PlayedMessages(CheckedOutput& errors, bool keep) : errors_(errors), keep_(keep) {}

    void showMessage(const std::string& caption, const std::string& text) override;

    // Writes the messages kept since the last call as the JSON text of an array of objects
    // {"title": caption, "text": text}, one message at a time, and lets them go.
    void writeJson(CheckedOutput& out);

  private:
    CheckedOutput& errors_;
    bool keep_;
    std::vector<std::string> distinct_;  // the JSON text of each different message
    std::deque<std::uint16_t> shown_;    // indexes into distinct_; grows without copies
};

}  // namespace zentavo::keys
