#include "app/kit_line.h"

#include <QCoreApplication>

namespace installer {

QString kit_line(const KitSignature& signature) {
  const QString version = QString::fromStdString(signature.version);
  switch (signature.state) {
    case SignatureState::Signed:
      return QCoreApplication::translate("KitLine", "Kit %1 · signed by Vormalin").arg(version);
    case SignatureState::Changed:
      if (!signature.changed_entries.empty())
        return QCoreApplication::translate("KitLine", "Kit %1 · files changed: %2")
            .arg(version)
            .arg(signature.changed_entries.size());
      return QCoreApplication::translate("KitLine", "Kit %1 · entries not signed: %2")
          .arg(version)
          .arg(signature.unsigned_entries.size());
    case SignatureState::BadSignature: return QCoreApplication::translate("KitLine", "Kit signature does not hold");
    case SignatureState::OtherProduct: return QCoreApplication::translate("KitLine", "Kit of another product");
    case SignatureState::Unsigned: return QCoreApplication::translate("KitLine", "Kit not signed");
    case SignatureState::NoKey: break;
  }
  return {};
}

std::vector<std::pair<Category, std::string>> entries_outside_signed_kit(const Kit& kit, const KitSignature& signature) {
  std::vector<std::pair<Category, std::string>> outside;
  if (signature.state != SignatureState::Changed) return outside;
  for (std::size_t i = 0; i < kit.files.size(); ++i)
    if (i >= signature.signed_files.size() || !signature.signed_files[i])
      outside.emplace_back(kit.files[i].category, kit.files[i].entry);
  return outside;
}

}  // namespace installer
