#pragma once

#include "game/entity/social/vn_mail_entity.h"
#include "game/ui/widgets.h"

// What the rows of the mail box share.

namespace velorn {

/// How long ago the mail came; "just now" under a minute.
std::string mailAge(const VnMailEntity::MailData& mail);

/// Puts a clone of the unit icon `model`, showing the sender's leader, in the middle of `holder`. None is allowed for
/// either.
void addMailIcon(Widget* holder, const Widget* model, const VnMailEntity::Sender& sender);

/// Puts the icon of the unit of that master id, at the size of the others, in the middle of `holder`.
void addUnitIcon(Widget* holder, const Widget* model, int masterId, int level);

} // namespace velorn
