/*
 * Writes the sections of a user record joined by semicolons and reads them back by position into a
 * newly built record. The order in Serialize and the order of the section table in Deserialize
 * must therefore stay the same.
 */
#include "model/records/UserSerializer.h"

#include "core/serializers/TextFields.h"

std::string UserSerializer::Serialize(const UserInfo* record) {
    if (!record) return {};
    std::string t;
    t.reserve(256);
    record->wallet->Serialize(t);
    t += ';';
    record->progress->Serialize(t);
    t += ';';
    record->quest->Serialize(t);
    t += ';';
    record->tracking->Serialize(t);
    t += ';';
    record->extraObject->Serialize(t);
    t += ';';
    record->achievement->Serialize(t);
    t += ';';
    record->timer->Serialize(t);
    return t;
}

std::unique_ptr<UserInfo> UserSerializer::Deserialize(const std::string& text, std::string* error) {
    const auto pieces = TextFields::Split(text, ';');
    // With 5 pieces the text is refused, with 6 it is read without a clock, with 7 the clock is
    // read too; pieces beyond that are ignored.
    if (pieces.size() < 6) {
        TextFields::Fail(error, "user text has " + std::to_string(pieces.size()) + " sections, fewer than 6");
        return nullptr;
    }
    auto user = std::make_unique<UserInfo>();
    SerializeComponent* sections[6] = {user->wallet.get(),   user->progress.get(),    user->quest.get(),
                                       user->tracking.get(), user->extraObject.get(), user->achievement.get()};
    for (int i = 0; i < 6; ++i)
        if (!sections[i]->Deserialize(pieces[static_cast<std::size_t>(i)], error)) return nullptr;
    // The result is not checked, so the record is returned whatever the clock section holds.
    if (pieces.size() > 6) user->timer->Deserialize(pieces[6], error);
    return user;
}
