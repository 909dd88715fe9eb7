#include "vt_screen.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace vt {
namespace {

std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(parameters.find(';', start), parameters.size());
    int value = 0;
    std::from_chars(parameters.data() + start, parameters.data() + end, value);
    numbers.push_back(value);
    if (end == parameters.size()) return numbers;
    start = end + 1;
  }
}

}  // namespace

Screen::Screen(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)), bottom_(rows) {}

const Cell& Screen::At(int column, int row) const {
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

void Screen::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1B) {
      if (i + 1 >= bytes.size()) {
        errors_.push_back("ESC at the end");
        return;
      }
      if (bytes[i + 1] != '[') {
        Escape(bytes[i + 1]);
        i += 2;
        continue;
      }
      std::size_t end = i + 2;
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x40) ++end;
      if (end == bytes.size()) {
        errors_.push_back("unfinished sequence");
        return;
      }
      Sequence(bytes.substr(i + 2, end - i - 2), bytes[end]);
      i = end + 1;
    } else if (byte == '\r') {
      column_ = 1;
      wrapPending_ = false;
      ++i;
    } else if (byte == '\n') {
      LineFeed();
      ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      errors_.push_back("control byte " + std::to_string(byte));
      ++i;
    } else {
      const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      char32_t glyph = length == 1 ? byte : byte & (0x7F >> length);
      for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) {
        glyph = glyph << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
      }
      Print(glyph);
      i += length;
    }
  }
}

void Screen::Sequence(std::string_view parameters, char final) {
  const std::vector<int> numbers = Numbers(parameters);
  const int first = std::max(numbers[0], 1);
  wrapPending_ = false;
  if (final == 'H') {
    row_ = std::clamp(first, 1, rows_);
    column_ = std::clamp(numbers.size() > 1 ? std::max(numbers[1], 1) : 1, 1, columns_);
  } else if (final == 'A') {
    row_ = std::max(row_ - first, InRegion() ? top_ : 1);
  } else if (final == 'B') {
    row_ = std::min(row_ + first, InRegion() ? bottom_ : rows_);
  } else if (final == 'r') {
    const int top = first;
    const int bottom = numbers.size() > 1 && numbers[1] > 0 ? std::min(numbers[1], rows_) : rows_;
    if (top < bottom) {
      top_ = top;
      bottom_ = bottom;
      regionSet_ = !parameters.empty();
    }
    row_ = 1;
    column_ = 1;
  } else if (final == 'S' || final == 'T') {
    ScrollRegion(final == 'S' ? first : -first);
  } else if (final == 'C') {
    column_ = std::min(column_ + first, columns_);
  } else if (final == 'D') {
    column_ = std::max(column_ - first, 1);
  } else if (final == 'J' && parameters == "2") {
    std::fill(cells_.begin(), cells_.end(), Cell{U' ', pen_});
  } else if (final == 'm') {
    Select(parameters);
  } else if ((final == 'h' || final == 'l') && parameters == "?25") {
    cursorVisible_ = final == 'h';
  } else {
    errors_.push_back("unknown sequence " + std::string(parameters) + final);
  }
}

void Screen::Select(std::string_view parameters) {
  for (const int n : Numbers(parameters)) {
    if (n == 0) {
      pen_ = kDefaultPen;
    } else if (n == 1) {
      pen_.bold = true;
    } else if (n == 5) {
      pen_.blink = true;
    } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
      pen_.foreground = static_cast<std::uint8_t>(n);
    } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
      pen_.background = static_cast<std::uint8_t>(n);
    } else {
      errors_.push_back("unknown SGR " + std::to_string(n));
    }
  }
}

void Screen::Print(char32_t glyph) {
  if (wrapPending_) {
    column_ = 1;
    LineFeed();
  }
  cells_[static_cast<std::size_t>((row_ - 1) * columns_ + (column_ - 1))] = Cell{glyph, pen_};
  if (column_ == columns_) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void Screen::Escape(char final) {
  wrapPending_ = false;
  if (final == 'D') {
    LineFeed();
  } else if (final == 'M') {
    if (row_ == top_) {
      ScrollRegion(-1);
    } else if (row_ > 1) {
      --row_;
    }
  } else {
    errors_.push_back(std::string("unknown escape ") + final);
  }
}

void Screen::LineFeed() {
  wrapPending_ = false;
  if (row_ == bottom_) {
    ScrollRegion(1);
  } else if (row_ < rows_) {
    ++row_;
  }
}

void Screen::ScrollRegion(int by) {
  ++(regionSet_ ? regionScrolls_ : scrolls_);
  const auto row = [this](int r) { return cells_.begin() + (r - 1) * columns_; };
  const int lines = std::min(std::abs(by), bottom_ - top_ + 1);
  if (by > 0) {
    std::copy(row(top_ + lines), row(bottom_ + 1), row(top_));
    std::fill(row(bottom_ + 1 - lines), row(bottom_ + 1), Cell{U' ', pen_});
  } else {
    std::copy_backward(row(top_), row(bottom_ + 1 - lines), row(bottom_ + 1));
    std::fill(row(top_), row(top_ + lines), Cell{U' ', pen_});
  }
}

}  // namespace vt
