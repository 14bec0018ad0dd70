/*
 * Writes the translated entry and its suffix into the label on enabling, on a new key and on a
 * change of language.
 */
#include "Core/Text/LocalizedLabel.h"

#include "Core/Text/BoltrixTable.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

void LocalizedLabel::SetKey(std::string key) {
  key_ = std::move(key);
  Translate();
}

void LocalizedLabel::OnEnable() {
  Listen(Localization::LocaleChanged(), &LocalizedLabel::Translate);
  // A change of language goes unheard while disabled, so the text is renewed here.
  Translate();
}

void LocalizedLabel::Translate() { object().Require<Label>().SetText(BoltrixTable::Text(key_) + suffix_); }

}  // namespace Boltrix3D
