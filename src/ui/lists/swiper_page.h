#pragma once

#include "online/friends/friend_record.h"

class ListRowView;
class PanelHome;
class ScrollList;

/// One page of a PageSwiper: a list of scores. A player appears on it only once.
class SwiperPage {
public:
    void Describe(Schema& schema);

    void SetSelected(bool selected);
    void RecordRestPosition() { restPosition = root->GetLocalPosition(); }
    Vector3 GetRestPosition() const { return restPosition; }
    void Move(Vector3 offset) { root->SetLocalPosition(root->GetLocalPosition() + offset); }
    /// Puts the page back in its place and hides its rows.
    void Reset();

    void BuildRows(const FriendList& records) { BuildRowsTwoSections(records, {}); }
    /// The panel follows the last row, unless the player is signed in to both services.
    void BuildRowsWithPrompt(const FriendList& records, Ref<PanelHome> prompt);
    /// A blank row parts the two.
    void BuildRowsTwoSections(const FriendList& first, const FriendList& second);

    Ref<Transform> root;
    /// Of the sound with which the page arrives.
    float pitch = 1;
    Ref<Transform> indicator;
    Ref<ScrollList> list;

private:
    void ClearRows();
    ListRowView& AddRow();
    void AddRecords(const FriendList& records);
    void AddPrompt(PanelHome& prompt);
    void FillList();

    /// For the player's own row.
    Color highlightColor = Color::yellow;
    Ref<GameObject> rowPrefab;
    /// The looks of the indicator: selected, and not selected.
    std::array<Ref<GameObject>, 2> indicatorStates;

    Vector3 restPosition;
    List<Ref<ListRowView>> rows;
    List<std::string> listedIds;
};
