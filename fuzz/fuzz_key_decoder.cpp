// The terminal's key bytes, arriving in bursts at times the input picks, with waits between them.
// Every key must be a character or an extended key, never both and never neither; an extended
// key is one the PC keyboard has; the deadline always lies ahead and ends what is pending; and
// the keys do not depend on how a burst is split, once a lone Esc waits at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/dos/scan_codes.h"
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

std::string Shown(const std::vector<dos::KeyPress>& keys) {
  std::string text;
  for (const dos::KeyPress& key : keys) text += std::to_string(key.character) + "/" + std::to_string(key.scan) + " ";
  return text;
}

void CheckKeys(const std::vector<dos::KeyPress>& keys, std::size_t bytes, std::string_view burst) {
  fuzz::Check(keys.size() <= bytes + 1, "more keys than bytes", Shown(keys));
  for (const dos::KeyPress& key : keys) {
    fuzz::Check((key.character == 0) != (key.scan == 0), "a key that is both or neither", Shown(keys) + std::string(burst));
    fuzz::Check(key.character != 0 || KnownScan(key.scan), "an extended key no PC keyboard has", Shown(keys));
    fuzz::Check(key.character != 0x7F, "character 127 typed", Shown(keys));
  }
}

void CheckDeadline(const dos::KeyDecoder& decoder, std::int64_t now) {
  const std::optional<std::int64_t> deadline = decoder.Deadline();
  fuzz::Check(!deadline || *deadline > now, "a deadline that has already passed");
}

void Append(std::vector<dos::KeyPress>& all, const std::vector<dos::KeyPress>& keys) {
  all.insert(all.end(), keys.begin(), keys.end());
}

}  // namespace

// The input: the escape delay (0 to 1000 ms), then bursts: a wait in 4 ms steps, a length, that
// many bytes; a length of 0 is a wait with no byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int delay = data[0] * 1000 / 255;
  dos::KeyDecoder whole(delay);
  dos::KeyDecoder split(delay);
  std::vector<dos::KeyPress> wholeKeys;
  std::vector<dos::KeyPress> splitKeys;
  std::int64_t now = 0;
  std::size_t at = 1;
  while (at + 1 < size) {
    now += 4 * static_cast<std::int64_t>(data[at]);
    const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
    const std::string_view burst = fuzz::AsText(data + at + 2, length);
    at += 2 + length;
    if (length == 0) {
      const std::vector<dos::KeyPress> keys = whole.Expire(now);
      CheckKeys(keys, 1, burst);
      Append(wholeKeys, keys);
      Append(splitKeys, split.Expire(now));
    } else {
      const std::vector<dos::KeyPress> keys = whole.Feed(burst, now);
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
    const std::vector<dos::KeyPress> keys = whole.Expire(*deadline);
    CheckKeys(keys, 1, {});
    fuzz::Check(!whole.Deadline(), "something still pending after its deadline");
  }
  return 0;
}
