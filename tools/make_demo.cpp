// Writes a demo game directory, made entirely by the project: a stand-in for the game's
// executable that carries the release's version text, so the utility starts without a warning.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr std::size_t kVersionOffset = 879696;
constexpr const char* kVersionText = "STRATOSPHERIC STRIKE WINGS, v1.0";

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vazizir-make-demo DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "vazizir-make-demo: cannot create " << dir << ": " << error.message() << "\n";
    return 1;
  }
  std::string exe(kVersionOffset, '\0');
  exe += kVersionText;
  if (!WriteFile(dir / "QX.EXE", exe)) {
    std::cerr << "vazizir-make-demo: cannot write " << (dir / "QX.EXE") << "\n";
    return 1;
  }
  return 0;
}
