#include "deploy/folder_walk.h"

#include <cstdint>
#include <cstring>

namespace installer {

WalkStep walk_step(const WalkComponent& component, bool elevated, bool create, int hops_taken) {
  switch (component.kind) {
    case WalkComponent::folder: return WalkStep::enter;
    case WalkComponent::absent: return create ? WalkStep::create : WalkStep::absent;
    case WalkComponent::other: return WalkStep::not_a_folder;
    case WalkComponent::link:
      // Ownership first: a foreign link is refused as such, however long the chain.
      if (elevated && !(component.link_owner_trusted && component.holder_owner_trusted)) return WalkStep::refuse_link;
      return hops_taken >= MAX_LINK_HOPS ? WalkStep::too_many_links : WalkStep::follow;
  }
  return WalkStep::not_a_folder;
}

bool is_trusted_owner_sid(std::wstring_view owner, std::wstring_view token_user, std::wstring_view default_owner) {
  constexpr std::wstring_view SYSTEM = L"S-1-5-18";
  constexpr std::wstring_view ADMINISTRATORS = L"S-1-5-32-544";
  constexpr std::wstring_view TRUSTED_INSTALLER = L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
  if (owner.empty()) return false;
  return owner == token_user || owner == default_owner || owner == SYSTEM || owner == ADMINISTRATORS ||
         owner == TRUSTED_INSTALLER;
}

namespace {

template <typename Number>
Number read_at(const std::byte* data, std::size_t offset) {
  Number value{};
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

}  // namespace

std::optional<std::wstring> link_target(const std::byte* data, std::size_t size) {
  constexpr std::uint32_t MOUNT_POINT_TAG = 0xA0000003;  // a junction
  constexpr std::uint32_t SYMLINK_TAG = 0xA000000C;
  constexpr std::uint32_t SYMLINK_RELATIVE = 1;
  constexpr std::size_t HEADER = 8;  // tag, data length, reserved
  if (data == nullptr || size < HEADER + 8) return std::nullopt;
  const auto tag = read_at<std::uint32_t>(data, 0);
  if (tag != MOUNT_POINT_TAG && tag != SYMLINK_TAG) return std::nullopt;
  const auto name_offset = read_at<std::uint16_t>(data, HEADER);
  const auto name_length = read_at<std::uint16_t>(data, HEADER + 2);
  std::size_t names = HEADER + 8;  // past the four offsets and lengths
  bool relative = false;
  if (tag == SYMLINK_TAG) {
    if (size < names + 4) return std::nullopt;
    relative = (read_at<std::uint32_t>(data, names) & SYMLINK_RELATIVE) != 0;
    names += 4;
  }
  if (name_length % 2 != 0 || names + name_offset + name_length > size || name_length == 0) return std::nullopt;
  // UTF-16 units, as Windows keeps names (wchar_t is wider elsewhere).
  std::wstring name;
  for (std::size_t at = names + name_offset; at < names + name_offset + name_length; at += 2)
    name.push_back(static_cast<wchar_t>(read_at<char16_t>(data, at)));
  if (relative) return name;
  // "\??\C:\x" and "\??\UNC\server\share\x"; anything else ("\??\Volume{…}") is no path of names.
  constexpr std::wstring_view NT_PREFIX = L"\\??\\";
  constexpr std::wstring_view UNC = L"UNC\\";
  if (!name.starts_with(NT_PREFIX)) return std::nullopt;
  std::wstring rest = name.substr(NT_PREFIX.size());
  if (rest.starts_with(UNC)) return L"\\\\" + rest.substr(UNC.size());
  const bool drive = rest.size() >= 3 && ((rest[0] >= L'A' && rest[0] <= L'Z') || (rest[0] >= L'a' && rest[0] <= L'z')) &&
                     rest[1] == L':' && rest[2] == L'\\';
  if (!drive) return std::nullopt;
  return rest;
}

}  // namespace installer
