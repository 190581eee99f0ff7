#pragma once
// The vendor's Ed25519 public keys and the hashing a signed kit needs, on libsodium. A public
// key is written as one line of standard base64 (44 characters): kit-key.pub holds one, the
// build's VORMALIN_KIT_PUBLIC_KEYS file one per line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

inline constexpr std::size_t KIT_KEY_BYTES = 32;        // crypto_sign_PUBLICKEYBYTES
inline constexpr std::size_t KIT_SIGNATURE_BYTES = 64;  // crypto_sign_BYTES

using KitPublicKey = std::array<unsigned char, KIT_KEY_BYTES>;

// The key of a line of base64 (surrounding blanks ignored); nothing when it is not exactly one key.
std::optional<KitPublicKey> parse_kit_key(std::string_view line);

// The key as its line (base64, without a line end).
std::string kit_key_text(const KitPublicKey& key);

// The key's id: the first 8 bytes of SHA-256(key), as 16 lower-case hex digits.
std::string kit_key_id(const KitPublicKey& key);

// True when `signature` (64 bytes) is `key`'s Ed25519 signature over exactly `bytes`.
bool signature_holds(std::string_view bytes, std::string_view signature, const KitPublicKey& key);

// SHA-256, fed piece by piece; `hex` gives the 64 lower-case hex digits and ends the hash.
class Sha256 {
 public:
  Sha256();
  void add(const void* data, std::size_t size);
  std::string hex();

 private:
  alignas(64) unsigned char state_[128];  // crypto_hash_sha256_state, kept opaque for the header
};

// Base64 (standard alphabet, padded) of bytes, and back; nothing for text that is not that.
std::string to_base64(std::string_view bytes);
std::optional<std::string> from_base64(std::string_view text);

}  // namespace installer
