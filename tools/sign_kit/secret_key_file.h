#pragma once
// kit-key.secret: the Ed25519 secret key sealed with a key made from the vendor's passphrase
// (crypto_pwhash, Argon2id) by crypto_secretbox. JSON with the salt, the nonce, the limits the
// key was made with and the sealed box, all base64.

#include <array>
#include <string>
#include <string_view>

#include "deploy/kit_keys.h"

namespace installer {

inline constexpr std::size_t KIT_SECRET_KEY_BYTES = 64;  // crypto_sign_SECRETKEYBYTES

// A secret key in memory, wiped when it goes.
struct SecretKey {
  std::array<unsigned char, KIT_SECRET_KEY_BYTES> bytes{};
  KitPublicKey public_key{};

  SecretKey() = default;
  SecretKey(const SecretKey&) = delete;
  SecretKey& operator=(const SecretKey&) = delete;
  ~SecretKey();
};

// A new key pair from the system's random source.
void generate_key(SecretKey& key);

// The file's bytes for `key` sealed with `passphrase`.
std::string seal_secret_key(const SecretKey& key, std::string_view passphrase);

// Opens the file's bytes into `key`. Throws std::runtime_error saying why (not a key file, a
// wrong passphrase) and never with any of the key's bytes.
void open_secret_key(std::string_view file, std::string_view passphrase, SecretKey& key);

}  // namespace installer
