#include "platform/terminal/key_decoder.h"

#include <charconv>

#include "platform/dos/scan_codes.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/mouse_report.h"

namespace dos {
namespace {

namespace scan = dos::scan;

constexpr std::uint8_t kEsc = 0x1B;
constexpr KeyPress kEscKey{kEsc, 0};

// No key or mouse report is a longer sequence; parameter bytes beyond it are not kept, so that a
// stream of garbage cannot grow the buffer, and a sequence cut so is none.
constexpr std::size_t kLongestSequence = 32;

// ESC [ x and ESC O x, and with modifier parameters (ESC [ 1;5A) the same key.
std::optional<std::uint8_t> LetterKey(char final) {
  switch (final) {
    case 'A':
      return scan::kUp;
    case 'B':
      return scan::kDown;
    case 'C':
      return scan::kRight;
    case 'D':
      return scan::kLeft;
    case 'H':
      return scan::kHome;
    case 'F':
      return scan::kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return static_cast<std::uint8_t>(scan::kF1 + (final - 'P'));
    default:
      return std::nullopt;
  }
}

// ESC [ n ~, the VT220 editing keys and the function keys.
std::optional<std::uint8_t> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return scan::kHome;
    case 2:
      return scan::kIns;
    case 3:
      return scan::kDel;
    case 4:
    case 8:
      return scan::kEnd;
    case 5:
      return scan::kPgUp;
    case 6:
      return scan::kPgDn;
    default:
      break;
  }
  if (number >= 11 && number <= 15) return static_cast<std::uint8_t>(scan::kF1 + (number - 11));
  if (number >= 17 && number <= 21) return static_cast<std::uint8_t>(scan::kF1 + 5 + (number - 17));
  return std::nullopt;
}

// A complete sequence: ESC, '[' or 'O', parameter bytes, the final byte.
std::optional<std::uint8_t> SequenceKey(std::string_view sequence) {
  const char final = sequence.back();
  if (sequence.substr(0, 3) == "\x1b[[") {
    // The Linux console's F1-F5: ESC [ [ A to E.
    if (final >= 'A' && final <= 'E') return static_cast<std::uint8_t>(scan::kF1 + (final - 'A'));
    return std::nullopt;
  }
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  // Private forms (ESC [ ? ...) are no key.
  if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;
  if (final != '~' || sequence[1] != '[') return LetterKey(final);
  int number = 0;
  const char* last = parameters.data() + parameters.size();
  if (std::from_chars(parameters.data(), last, number).ec != std::errc{}) return std::nullopt;
  return TildeKey(number);
}

}  // namespace

TerminalInputs KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  TerminalInputs keys = Expire(nowMs);
  for (const char byte : bytes) Take(static_cast<std::uint8_t>(byte), nowMs, keys);
  // With an escape delay of 0 an ESC at the end of the bytes is the Esc key at once.
  const TerminalInputs expired = Expire(nowMs);
  keys.insert(keys.end(), expired.begin(), expired.end());
  return keys;
}

TerminalInputs KeyDecoder::Expire(std::int64_t nowMs) {
  TerminalInputs keys;
  const std::optional<std::int64_t> deadline = Deadline();
  if (!deadline || nowMs < *deadline) return keys;
  if (pending_.size() == 1 && pending_[0] == kEsc) keys.push_back(kEscKey);
  // ESC O that nothing completed was Alt with O, not the start of a sequence.
  if (pending_ == "\x1bO") keys.push_back(KeyPress{0, *scan::AltScan('O')});
  pending_.clear();
  return keys;
}

std::optional<std::int64_t> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  const bool loneEsc = pending_.size() == 1 && pending_[0] == kEsc;
  return pendingSinceMs_ + (loneEsc ? escapeDelayMs_ : kIncompleteSequenceMs);
}

void KeyDecoder::Take(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys) {
  if (pending_.empty()) {
    TakeFirst(byte, nowMs, keys);
  } else if (pending_.starts_with(kX10ReportStart)) {
    TakeX10Report(byte, nowMs, keys);
  } else if (pending_[0] == kEsc) {
    TakeEscape(byte, nowMs, keys);
  } else {
    TakeUtf8(byte, nowMs, keys);
  }
}

void KeyDecoder::TakeFirst(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys) {
  const bool startsSequence = byte == kEsc || (byte >= 0xC2 && byte <= 0xF4);
  if (startsSequence) {
    pending_.assign(1, static_cast<char>(byte));
    pendingSinceMs_ = nowMs;
    return;
  }
  switch (byte) {
    case '\r':
    case '\n':
      keys.push_back(KeyPress{13, 0});
      return;
    case 0x7F:
    case 0x08:
      keys.push_back(KeyPress{8, 0});
      return;
    case 0x00:
      // Ctrl-@ has no character of its own: a 0 in the keyboard buffer starts an extended key.
      return;
    default:
      // Other bytes above 0x7F are no UTF-8 start; they are dropped.
      if (byte < 0x80) keys.push_back(KeyPress{byte, 0});
  }
}

void KeyDecoder::TakeEscape(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys) {
  const bool loneEsc = pending_.size() == 1;
  if (loneEsc && (byte == '[' || byte == 'O')) {
    pending_ += static_cast<char>(byte);
    // The sequence proper starts here: its time to complete counts from now, not from the ESC,
    // whose own wait may be longer than that time (ESCDELAY goes up to 1000 ms).
    pendingSinceMs_ = nowMs;
    return;
  }
  // ESC and at once a letter or digit: that key with Alt, as the PC keyboard gives it.
  if (loneEsc) {
    if (const std::optional<std::uint8_t> alt = scan::AltScan(static_cast<char>(byte))) {
      keys.push_back(KeyPress{0, *alt});
      pending_.clear();
      return;
    }
  }
  // A sequence holds printable ASCII only. Any other byte, and after a lone ESC any other byte
  // that starts no sequence, is typed on its own: the ESC was the Esc key, a broken sequence is
  // lost.
  if (loneEsc || byte < 0x20 || byte > 0x7E) {
    if (loneEsc) keys.push_back(kEscKey);
    pending_.clear();
    TakeFirst(byte, nowMs, keys);
    return;
  }
  const bool linuxFunctionKey = pending_.size() == 3 && pending_[2] == '[';
  // ESC [ [ starts the Linux console's function keys, ESC [ M an X10 mouse report, whose three
  // bytes are any.
  if (pending_ == "\x1b[" && (byte == '[' || byte == 'M')) {
    pending_ += static_cast<char>(byte);
    return;
  }
  if (byte < 0x40 && !linuxFunctionKey) {
    if (pending_.size() <= kLongestSequence) pending_ += static_cast<char>(byte);
    return;
  }
  const bool cut = pending_.size() > kLongestSequence;
  pending_ += static_cast<char>(byte);
  // An unknown sequence goes whole: none of its bytes may reach the program as typed text.
  if (!cut) {
    if (pending_.starts_with(kSgrReportStart)) {
      if (const std::optional<MouseEvent> press = SgrMouseReport(pending_)) keys.emplace_back(*press);
    } else if (const std::optional<std::uint8_t> scan = SequenceKey(pending_)) {
      keys.emplace_back(KeyPress{0, *scan});
    }
  }
  pending_.clear();
}

void KeyDecoder::TakeX10Report(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys) {
  // A report's values are 32 and above: a control byte breaks it, and is typed on its own.
  if (byte < 0x20) {
    pending_.clear();
    TakeFirst(byte, nowMs, keys);
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() < kX10ReportLength) return;
  if (const std::optional<MouseEvent> press = X10MouseReport(pending_)) keys.emplace_back(*press);
  pending_.clear();
}

void KeyDecoder::TakeUtf8(std::uint8_t byte, std::int64_t nowMs, TerminalInputs& keys) {
  const auto lead = static_cast<std::uint8_t>(pending_[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // The second byte also rules out overlong forms, surrogates and code points past U+10FFFF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (pending_.size() == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (byte < low || byte > high) {
    pending_.clear();
    TakeFirst(byte, nowMs, keys);
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() < length) return;
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    codePoint = codePoint << 6 | (static_cast<std::uint8_t>(pending_[i]) & 0x3F);
  pending_.clear();
  const std::optional<std::uint8_t> code = Cp437FromUnicode(codePoint);
  // The pictures of the control codes stay pictures: typed, they would be Enter, Esc or
  // Backspace.
  if (code && *code >= 0x20 && *code != 0x7F) keys.push_back(KeyPress{*code, 0});
}

}  // namespace dos
