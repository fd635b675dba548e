#include <string>

#include "game/person.h"
#include "game/world.h"

namespace morvane {

namespace {

// Every number of a record must lie in the range play can give it; anything else is a damaged
// file, refused before it can drive the rules past their limits.
bool ReadInRange(RecordReader& in, std::int32_t low, std::int32_t high, std::int32_t& out) {
  auto value = in.ReadInt();
  if (!value || *value < low || *value > high) return false;
  out = *value;
  return true;
}

template <class Enum>
bool ReadEnum(RecordReader& in, Enum low, Enum high, Enum& out) {
  std::int32_t value = 0;
  if (!ReadInRange(in, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high), value)) {
    return false;
  }
  out = static_cast<Enum>(value);
  return true;
}

// A flag line: any number but 0 sets the flag.
bool ReadFlag(RecordReader& in, bool& out) {
  auto value = in.ReadInt();
  if (value) out = *value != 0;
  return value.has_value();
}

// A text that does not fit its field is a damaged record, not something to cut.
template <std::size_t N>
bool ReadText(RecordReader& in, FixedText<N>& out) {
  auto text = in.ReadText();
  if (!text || text->size() > FixedText<N>::kMaxLength) return false;
  out.Assign(*text);
  return true;
}

bool ReadChance(RecordReader& in, std::int32_t& out) {
  return ReadInRange(in, 0, kCertain, out);
}

}  // namespace

void Person::SaveRecord(RecordWriter& out) const {
  out.WriteInt(static_cast<std::int32_t>(role));
  out.WriteInt(id);
  out.WriteText(name);
  out.WriteText(portrait);
  out.WriteText(mapIcon);
  for (const Trait& trait : traits) {
    out.WriteInt(trait.value);
    out.WriteInt(trait.revealed);
  }
  out.WriteInt(location);
  out.WriteInt(seenToday);
  out.WriteInt(activityMode);
  out.WriteInt(callChance);
  out.WriteInt(meetingChance);
  out.WriteInt(locationLeadChance);
}

bool Person::LoadRecord(RecordReader& in) {
  bool ok = ReadEnum(in, Role::kFinancier, Role::kSupplier, role) &&
            ReadInRange(in, 0, kPersonCount - 1, id) && ReadText(in, name) &&
            ReadText(in, portrait) && ReadText(in, mapIcon);
  for (Trait& trait : traits) ok = ok && ReadFlag(in, trait.value) && ReadFlag(in, trait.revealed);
  return ok && ReadInRange(in, 0, kLocationCount - 1, location) && ReadFlag(in, seenToday) &&
         ReadEnum(in, kTracking, kBoth, activityMode) && ReadChance(in, callChance) &&
         ReadChance(in, meetingChance) && ReadChance(in, locationLeadChance);
}

void CellMember::SaveCellRecord(RecordWriter& out) const {
  Person::SaveRecord(out);
  out.WriteInt(activated);
  out.WriteInt(dayCounter);
  out.WriteInt(contact);
}

bool CellMember::LoadCellRecord(RecordReader& in) {
  // A counter counts days of the mission, so it never passes the last day.
  return Person::LoadRecord(in) && ReadFlag(in, activated) &&
         ReadInRange(in, 0, kLastDay, dayCounter) && ReadFlag(in, contact);
}

void Planner::SaveRecord(RecordWriter& out) const {
  SaveCellRecord(out);
  out.WriteInt(secondContact);
  out.WriteInt(thirdContact);
}

bool Planner::LoadRecord(RecordReader& in) {
  return LoadCellRecord(in) && ReadFlag(in, secondContact) && ReadFlag(in, thirdContact);
}

void Financier::SaveRecord(RecordWriter& out) const {
  SaveCellRecord(out);
  out.WriteInt(secondContact);
}

bool Financier::LoadRecord(RecordReader& in) {
  return LoadCellRecord(in) && ReadFlag(in, secondContact);
}

void Supplier::SaveRecord(RecordWriter& out) const {
  SaveCellRecord(out);
  out.WriteInt(secondContact);
}

bool Supplier::LoadRecord(RecordReader& in) {
  return LoadCellRecord(in) && ReadFlag(in, secondContact);
}

void Attacker::SaveRecord(RecordWriter& out) const {
  SaveCellRecord(out);
  out.WriteInt(targetLocation);
  out.WriteInt(targetLandmark);
}

bool Attacker::LoadRecord(RecordReader& in) {
  return LoadCellRecord(in) && ReadInRange(in, 0, kLocationCount - 1, targetLocation) &&
         ReadInRange(in, 0, kLandmarkCount - 1, targetLandmark);
}

}  // namespace morvane
