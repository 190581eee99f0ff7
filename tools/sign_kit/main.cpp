// vormalin-sign-kit: the vendor's key and signature for a kit.
//   vormalin-sign-kit keygen DIR                   DIR/kit-key.pub and DIR/kit-key.secret
//   vormalin-sign-kit sign FOLDER [--version TEXT]  FOLDER/kit-manifest.json and .sig
// The passphrase is read from the file VORMALIN_KIT_KEY_PASSWORD_FILE names; sign takes the
// secret key file from VORMALIN_KIT_KEY. Exit status: 0 done, 1 failed, 2 usage.

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/environment_variable.h"
#include "base/program_arguments.h"
#include "base/small_file.h"
#include "base/standard_streams.h"
#include "base/text.h"
#include "tools/sign_kit/kit_signing.h"
#include "tools/sign_kit/private_file.h"
#include "tools/sign_kit/secret_key_file.h"

namespace fs = std::filesystem;
using namespace installer;

namespace {

constexpr const char* USAGE =
    "usage: vormalin-sign-kit keygen DIR\n"
    "       vormalin-sign-kit sign FOLDER [--version TEXT]\n"
    "--version: the kit's version, 1 to 32 printable characters (default 1).\n"
    "VORMALIN_KIT_KEY_PASSWORD_FILE names the file holding the key's passphrase;\n"
    "VORMALIN_KIT_KEY names the secret key file (sign).\n";

fs::path environment_file(const char* name) {
  const std::optional<std::string> value = read_environment_variable(name);
  if (!value || value->empty()) throw std::runtime_error(std::string(name) + " must name a file");
  return path_from_utf8(*value);
}

// The passphrase: the file's first line (its line end not part of it).
std::string passphrase() {
  const SmallFile file = read_small_file(environment_file("VORMALIN_KIT_KEY_PASSWORD_FILE"), 4096);
  if (!file.bytes) throw std::runtime_error(file.error.english());
  std::string text = file.bytes->substr(0, file.bytes->find_first_of("\r\n"));
  if (text.empty()) throw std::runtime_error("the passphrase file holds no passphrase");
  return text;
}

int keygen(const fs::path& dir, std::ostream& out) {
  const fs::path public_path = dir / "kit-key.pub";
  const fs::path secret_path = dir / "kit-key.secret";
  std::error_code error;
  if (fs::exists(fs::symlink_status(public_path, error)) || fs::exists(fs::symlink_status(secret_path, error)))
    throw std::runtime_error("a key is already in " + path_to_utf8(dir) + ": it is never overwritten");
  const std::string phrase = passphrase();
  SecretKey key;
  generate_key(key);
  create_private_file(secret_path, seal_secret_key(key, phrase));
  replace_file_contents(public_path, kit_key_text(key.public_key) + "\n");
  out << "Key " << kit_key_id(key.public_key) << ": public half " << path_to_utf8(public_path)
            << ", secret half (sealed with the passphrase) " << path_to_utf8(secret_path) << '\n';
  return 0;
}

int sign(const fs::path& folder, const std::string& version, std::ostream& out) {
  const fs::path secret_path = environment_file("VORMALIN_KIT_KEY");
  const std::string sealed = read_private_file(secret_path, 64 * 1024);
  SecretKey key;
  open_secret_key(sealed, passphrase(), key);
  const SignedKit kit = sign_kit(folder, version, key);
  write_signed_kit(folder, kit);
  out << "Signed " << kit.entries << " kit files (version " << version << ") with key "
            << kit_key_id(key.public_key) << ": " << path_to_utf8(folder / "kit-manifest.json") << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = program_arguments(argc, argv);
  StandardStreams streams;
  try {
    if (args.size() == 2 && args[0] == "keygen") return keygen(path_from_utf8(args[1]), streams.out());
    if (args.size() == 2 && args[0] == "sign") return sign(path_from_utf8(args[1]), "1", streams.out());
    if (args.size() == 4 && args[0] == "sign" && args[2] == "--version")
      return sign(path_from_utf8(args[1]), args[3], streams.out());
    if (args.size() == 3 && args[0] == "sign" && args[2].rfind("--version=", 0) == 0)
      return sign(path_from_utf8(args[1]), args[2].substr(10), streams.out());
  } catch (const std::exception& failure) {
    streams.err() << "vormalin-sign-kit: " << failure.what() << '\n';
    return 1;
  }
  streams.err() << USAGE;
  return 2;
}
