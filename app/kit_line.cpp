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

}  // namespace installer
