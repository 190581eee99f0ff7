#include "deploy/kit_keys.h"

#include <sodium.h>

#include <stdexcept>

namespace installer {

namespace {

// Safe to call from any thread, any number of times; fails only without a random source,
// which the checks (no random number needed) would not notice otherwise.
void start_sodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

static_assert(sizeof(crypto_hash_sha256_state) <= 128, "Sha256 keeps the state in 128 bytes");
static_assert(KIT_KEY_BYTES == crypto_sign_PUBLICKEYBYTES && KIT_SIGNATURE_BYTES == crypto_sign_BYTES);

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string to_base64(std::string_view bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();  // the terminating NUL
  return text;
}

std::optional<std::string> from_base64(std::string_view text) {
  start_sodium();
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

std::optional<KitPublicKey> parse_kit_key(std::string_view line) {
  const std::optional<std::string> bytes = from_base64(trimmed(line));
  if (!bytes || bytes->size() != KIT_KEY_BYTES) return std::nullopt;
  KitPublicKey key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

std::string kit_key_text(const KitPublicKey& key) {
  return to_base64(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

std::string kit_key_id(const KitPublicKey& key) {
  start_sodium();
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, key.data(), key.size());
  char hex[17];
  sodium_bin2hex(hex, sizeof hex, digest, 8);
  return hex;
}

bool signature_holds(std::string_view bytes, std::string_view signature, const KitPublicKey& key) {
  start_sodium();
  if (signature.size() != KIT_SIGNATURE_BYTES) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                     key.data()) == 0;
}

Sha256::Sha256() {
  start_sodium();
  crypto_hash_sha256_init(reinterpret_cast<crypto_hash_sha256_state*>(state_));
}

void Sha256::add(const void* data, std::size_t size) {
  crypto_hash_sha256_update(reinterpret_cast<crypto_hash_sha256_state*>(state_),
                            static_cast<const unsigned char*>(data), size);
}

std::string Sha256::hex() {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(reinterpret_cast<crypto_hash_sha256_state*>(state_), digest);
  char hex[crypto_hash_sha256_BYTES * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

}  // namespace installer
