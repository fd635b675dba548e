#include <string>

#include "game/person.h"
#include "game/world.h"

namespace morvane {

namespace {

bool ReadInt(RecordReader& in, std::int32_t& out) {
  auto value = in.ReadInt();
  if (value) out = *value;
  return value.has_value();
}

bool ReadInRange(RecordReader& in, std::int32_t low, std::int32_t high, std::int32_t& out) {
  auto value = in.ReadInt();
  if (!value || *value < low || *value > high) return false;
  out = *value;
  return true;
}

// A flag line: any number but 0 sets the flag.
bool ReadFlag(RecordReader& in, std::uint8_t& out) {
  auto value = in.ReadInt();
  if (value) out = *value != 0 ? 1 : 0;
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

}  // namespace

void Person::SaveRecord(RecordWriter& out) const {
  out.WriteInt(role);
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
  bool ok = ReadInt(in, role) && ReadInt(in, id) && ReadText(in, name) && ReadText(in, portrait) &&
            ReadText(in, mapIcon);
  for (Trait& trait : traits) ok = ok && ReadFlag(in, trait.value) && ReadFlag(in, trait.revealed);
  return ok && ReadInRange(in, 0, kLocationCount - 1, location) && ReadFlag(in, seenToday) &&
         ReadInRange(in, kTracking, kBoth, activityMode) && ReadInt(in, callChance) &&
         ReadInt(in, meetingChance) && ReadInt(in, locationLeadChance);
}

void CellMember::SaveCellRecord(RecordWriter& out) const {
  Person::SaveRecord(out);
  out.WriteInt(activated);
  out.WriteInt(dayCounter);
  out.WriteInt(contact);
}

bool CellMember::LoadCellRecord(RecordReader& in) {
  return Person::LoadRecord(in) && ReadFlag(in, activated) && ReadInt(in, dayCounter) &&
         ReadFlag(in, contact);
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
