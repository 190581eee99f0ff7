#include "deploy/folder_walk.h"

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

}  // namespace installer
