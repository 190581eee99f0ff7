#include "tools/sign_kit/secret_key_file.h"

#include <sodium.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace installer {

namespace {

static_assert(KIT_SECRET_KEY_BYTES == crypto_sign_SECRETKEYBYTES);

std::string as_text(const unsigned char* data, std::size_t size) {
  return to_base64(std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string field(const nlohmann::json& document, const char* key, std::size_t size) {
  const auto found = document.find(key);
  std::optional<std::string> bytes;
  if (found != document.end() && found->is_string()) bytes = from_base64(found->get<std::string>());
  if (!bytes || bytes->size() != size) throw std::runtime_error("the key file is damaged (" + std::string(key) + ")");
  return *bytes;
}

// The secretbox key made from the passphrase; throws when the limits are out of libsodium's range.
void derive(unsigned char* box_key, std::string_view passphrase, const std::string& salt, unsigned long long ops,
            std::size_t mem) {
  if (crypto_pwhash(box_key, crypto_secretbox_KEYBYTES, passphrase.data(), passphrase.size(),
                    reinterpret_cast<const unsigned char*>(salt.data()), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("not enough memory to make the key from the passphrase");
}

}  // namespace

SecretKey::~SecretKey() { sodium_memzero(bytes.data(), bytes.size()); }

void generate_key(SecretKey& key) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
  crypto_sign_keypair(key.public_key.data(), key.bytes.data());
}

std::string seal_secret_key(const SecretKey& key, std::string_view passphrase) {
  unsigned char salt[crypto_pwhash_SALTBYTES];
  unsigned char nonce[crypto_secretbox_NONCEBYTES];
  randombytes_buf(salt, sizeof salt);
  randombytes_buf(nonce, sizeof nonce);
  const unsigned long long ops = crypto_pwhash_OPSLIMIT_MODERATE;
  const std::size_t mem = crypto_pwhash_MEMLIMIT_MODERATE;
  unsigned char box_key[crypto_secretbox_KEYBYTES];
  derive(box_key, passphrase, std::string(reinterpret_cast<const char*>(salt), sizeof salt), ops, mem);
  unsigned char box[crypto_secretbox_MACBYTES + KIT_SECRET_KEY_BYTES];
  crypto_secretbox_easy(box, key.bytes.data(), key.bytes.size(), nonce, box_key);
  sodium_memzero(box_key, sizeof box_key);
  nlohmann::ordered_json document;
  document["format"] = 1;
  document["kdf"] = "argon2id13";
  document["opslimit"] = ops;
  document["memlimit"] = mem;
  document["salt"] = as_text(salt, sizeof salt);
  document["nonce"] = as_text(nonce, sizeof nonce);
  document["box"] = as_text(box, sizeof box);
  document["public_key"] = kit_key_text(key.public_key);
  return document.dump(2) + "\n";
}

void open_secret_key(std::string_view file, std::string_view passphrase, SecretKey& key) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
  const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
  if (!document.is_object() || document.value("format", 0) != 1 || document.value("kdf", "") != "argon2id13")
    throw std::runtime_error("not a kit secret key file");
  const auto ops = document.value("opslimit", 0ull);
  const auto mem = document.value("memlimit", std::size_t{0});
  if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > crypto_pwhash_OPSLIMIT_MAX || mem < crypto_pwhash_MEMLIMIT_MIN ||
      mem > crypto_pwhash_MEMLIMIT_MODERATE * 4)
    throw std::runtime_error("the key file is damaged (limits)");
  const std::string salt = field(document, "salt", crypto_pwhash_SALTBYTES);
  const std::string nonce = field(document, "nonce", crypto_secretbox_NONCEBYTES);
  const std::string box = field(document, "box", crypto_secretbox_MACBYTES + KIT_SECRET_KEY_BYTES);
  unsigned char box_key[crypto_secretbox_KEYBYTES];
  derive(box_key, passphrase, salt, ops, mem);
  const int opened = crypto_secretbox_open_easy(key.bytes.data(), reinterpret_cast<const unsigned char*>(box.data()),
                                                box.size(), reinterpret_cast<const unsigned char*>(nonce.data()), box_key);
  sodium_memzero(box_key, sizeof box_key);
  if (opened != 0) throw std::runtime_error("the passphrase does not open the key file");
  crypto_sign_ed25519_sk_to_pk(key.public_key.data(), key.bytes.data());
}

}  // namespace installer
