// Finds the live entries of a group whose names match a name or a pattern. The cost grows with
// the length of the name and the number of matches, not with the number of entries, also when
// names hold '*' (which only damaged group files have), so reading any table stays linear.
#pragma once

#include "PathUtil.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brixo {

class EntryNameIndex {
public:
    EntryNameIndex();
    ~EntryNameIndex();
    // The buckets refer to the names held here, so the index stays where it was made.
    EntryNameIndex(const EntryNameIndex&) = delete;
    EntryNameIndex& operator=(const EntryNameIndex&) = delete;

    void Clear();
    // Adds entry number `entry` under `name`; the entry must not be in the index yet.
    void Insert(size_t entry, std::string_view name);
    void Erase(size_t entry);
    // The entries whose names match `pattern` by the group name matching, in ascending order.
    std::vector<size_t> Matches(std::string_view pattern) const;

private:
    class Bucket;
    // Every bucket an entry of this form belongs to.
    static std::vector<std::string> BucketKeys(const MatchForm& form);
    void Collect(const std::string& bucketKey, const MatchPartForm& base,
                 std::vector<size_t>& matches) const;

    std::vector<MatchForm> forms_; // by entry number; valid while the entry is indexed
    std::vector<bool> indexed_;
    std::unordered_map<std::string, std::unique_ptr<Bucket>> buckets_;
};

} // namespace brixo
