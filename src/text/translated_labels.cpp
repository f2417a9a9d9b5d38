/*
 * Both behaviours replace the label's whole text, one once at its start, the other afresh at every
 * update.
 */
#include "text/translated_labels.h"

#include "engine/draw/label.h"
#include "text/translator.h"

namespace mire {

void TranslateText::start() {
    object().get<Label>().setText(fillPlaceholder(Translator::GetTranslation(word), "<x>", x));
}

void ChangeTextForMobile::update() { object().get<Label>().setText(Translator::GetTranslation(mobileText)); }

}  // namespace mire
