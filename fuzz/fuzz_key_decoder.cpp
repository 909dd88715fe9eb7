// The terminal's key and mouse bytes, arriving in bursts at times the input picks, with waits
// between them. Every key must be a character or an extended key, never both and never neither;
// an extended key is one the PC keyboard has; a press of the mouse is on a cell of the screen;
// the deadline always lies ahead and ends what is pending; and what comes out does not depend on
// how a burst is split, once a lone Esc waits at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/dos/mouse.h"
#include "platform/dos/scan_codes.h"
#include "platform/dos/screen.h"
#include "platform/terminal/key_decoder.h"

namespace {

bool AltKeyScan(std::uint8_t scan) {
  for (const char c : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    if (dos::scan::AltScan(c) == scan) return true;
  }
  return false;
}

bool KnownScan(std::uint8_t scan) {
  namespace sc = dos::scan;
  return (scan >= sc::kF1 && scan <= sc::kF10) || scan == sc::kHome || scan == sc::kUp || scan == sc::kPgUp ||
         scan == sc::kLeft || scan == sc::kRight || scan == sc::kEnd || scan == sc::kDown || scan == sc::kPgDn ||
         scan == sc::kIns || scan == sc::kDel || AltKeyScan(scan);
}

std::string Shown(const dos::TerminalInputs& inputs) {
  std::string text;
  for (const dos::TerminalInput& input : inputs) {
    if (const auto* key = std::get_if<dos::KeyPress>(&input)) {
      text += std::to_string(key->character) + "/" + std::to_string(key->scan) + " ";
    } else {
      const auto& press = std::get<dos::MouseEvent>(input);
      text += "mouse " + std::to_string(static_cast<int>(press.button)) + "@" + std::to_string(press.column) + "," +
              std::to_string(press.row) + " ";
    }
  }
  return text;
}

bool OnTheScreen(const dos::MouseEvent& press) {
  return press.column >= 1 && press.column <= dos::kScreenColumns && press.row >= 1 && press.row <= dos::kScreenRows &&
         press.button <= dos::MouseButton::kWheelDown;
}

void CheckKeys(const dos::TerminalInputs& inputs, std::size_t bytes, std::string_view burst) {
  fuzz::Check(inputs.size() <= bytes + 1, "more keys than bytes", Shown(inputs));
  for (const dos::TerminalInput& input : inputs) {
    if (const auto* press = std::get_if<dos::MouseEvent>(&input)) {
      fuzz::Check(OnTheScreen(*press), "a press of the mouse off the screen", Shown(inputs));
      continue;
    }
    const auto& key = std::get<dos::KeyPress>(input);
    fuzz::Check((key.character == 0) != (key.scan == 0), "a key that is both or neither",
                Shown(inputs) + std::string(burst));
    fuzz::Check(key.character != 0 || KnownScan(key.scan), "an extended key no PC keyboard has", Shown(inputs));
    fuzz::Check(key.character != 0x7F, "character 127 typed", Shown(inputs));
  }
}

void CheckDeadline(const dos::KeyDecoder& decoder, std::int64_t now) {
  const std::optional<std::int64_t> deadline = decoder.Deadline();
  fuzz::Check(!deadline || *deadline > now, "a deadline that has already passed");
}

void Append(dos::TerminalInputs& all, const dos::TerminalInputs& keys) {
  all.insert(all.end(), keys.begin(), keys.end());
}

// A mouse report, whatever its numbers, and an X10 one, whatever its bytes, is never typed: at
// most one press of the mouse comes of it, and no key.
void CheckReports(const std::uint8_t* data, std::size_t size) {
  std::string sgr = "\x1b[<";
  for (std::size_t i = 0; i < size && i < 24; ++i) sgr += "0123456789;"[data[i] % 11];
  sgr += size % 2 == 0 ? 'M' : 'm';
  std::string x10 = "\x1b[M";
  for (std::size_t i = 0; i < 3; ++i) x10 += static_cast<char>(i < size ? std::max<std::uint8_t>(data[i], 32) : 32);
  for (const std::string& report : {sgr, x10}) {
    dos::KeyDecoder decoder;
    const dos::TerminalInputs inputs = decoder.Feed(report, 0);
    fuzz::Check(inputs.size() <= 1 && (inputs.empty() || std::holds_alternative<dos::MouseEvent>(inputs[0])),
                "a mouse report typed as keys", Shown(inputs) + report);
    fuzz::Check(!decoder.Deadline(), "a mouse report left pending", report);
  }
}

}  // namespace

// The input: the escape delay (0 to 1000 ms), then bursts: a wait in 4 ms steps, a length, that
// many bytes; a length of 0 is a wait with no byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CheckReports(data, size);
  const int delay = data[0] * 1000 / 255;
  dos::KeyDecoder whole(delay);
  dos::KeyDecoder split(delay);
  dos::TerminalInputs wholeKeys;
  dos::TerminalInputs splitKeys;
  std::int64_t now = 0;
  std::size_t at = 1;
  while (at + 1 < size) {
    now += 4 * static_cast<std::int64_t>(data[at]);
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    const std::string_view burst = fuzz::AsText(data + at + 2, length);
    at += 2 + length;
    if (length == 0) {
      const dos::TerminalInputs keys = whole.Expire(now);
      CheckKeys(keys, 1, burst);
      Append(wholeKeys, keys);
      Append(splitKeys, split.Expire(now));
    } else {
      const dos::TerminalInputs keys = whole.Feed(burst, now);
      CheckKeys(keys, burst.size(), burst);
      Append(wholeKeys, keys);
      for (const char byte : burst) Append(splitKeys, split.Feed(std::string_view(&byte, 1), now));
    }
    CheckDeadline(whole, now);
    CheckDeadline(split, now);
    if (delay > 0) {
      fuzz::Check(wholeKeys == splitKeys, "the keys depend on how a burst is split",
                  Shown(wholeKeys) + "/ " + Shown(splitKeys));
    }
  }
  if (const std::optional<std::int64_t> deadline = whole.Deadline()) {
    const dos::TerminalInputs keys = whole.Expire(*deadline);
    CheckKeys(keys, 1, {});
    fuzz::Check(!whole.Deadline(), "something still pending after its deadline");
  }
  return 0;
}
