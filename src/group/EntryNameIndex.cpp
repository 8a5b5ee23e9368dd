// The name index of a group's entries.
//
// Two names match when their bases match and their extensions match. A part without '*' matches
// a part with the same key; a part with a '*' matches every part whose key begins with its own
// key (and such a part matches back). The entries are kept in buckets by extension, so that a
// lookup visits only buckets whose every entry matches in the extension:
// - 'E' + key: entries whose extension is exactly that key (no '*');
// - 'W' + key: entries whose extension is that key followed by a '*';
// - 'P' + text: every entry whose extension key begins with the text.
// Inside a bucket the entries are sorted by base key, so the ones that match in the base are
// found by an equal range, a prefix range, or a walk over the keys that begin the base.
#include "EntryNameIndex.h"

#include <algorithm>
#include <set>

namespace brixo {
namespace {

constexpr char kExactExtension = 'E';
constexpr char kWildExtension = 'W';
constexpr char kExtensionPrefix = 'P';

std::string BucketKey(char tag, std::string_view extension) {
    std::string key(1, tag);
    key += extension;
    return key;
}

size_t CommonLength(std::string_view a, std::string_view b) {
    return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                               a.begin());
}

} // namespace

class EntryNameIndex::Bucket {
public:
    explicit Bucket(const std::vector<MatchForm>& forms)
        : exact_(ByBase{&forms}), wild_(ByBase{&forms}) {}

    void Insert(size_t entry, bool wildBase) { SetFor(wildBase).insert(entry); }
    void Erase(size_t entry, bool wildBase) { SetFor(wildBase).erase(entry); }
    bool Empty() const { return exact_.empty() && wild_.empty(); }

    // Adds the entries whose base matches `base`.
    void Collect(const MatchPartForm& base, std::vector<size_t>& matches) const {
        if (base.wild) {
            StartingWith(exact_, base.key, matches);
            StartingWith(wild_, base.key, matches);
            Beginnings(base.key, false, matches);
        } else {
            const auto [first, last] = exact_.equal_range(std::string_view(base.key));
            matches.insert(matches.end(), first, last);
            Beginnings(base.key, true, matches);
        }
    }

private:
    // Orders entries by base key, then by number; compares with a bare key by the key alone.
    struct ByBase {
        using is_transparent = void;
        const std::vector<MatchForm>* forms;
        std::string_view Key(size_t entry) const { return (*forms)[entry].base.key; }
        bool operator()(size_t a, size_t b) const {
            const int order = Key(a).compare(Key(b));
            return order < 0 || (order == 0 && a < b);
        }
        bool operator()(size_t a, std::string_view key) const { return Key(a) < key; }
        bool operator()(std::string_view key, size_t b) const { return key < Key(b); }
    };
    using Set = std::set<size_t, ByBase>;

    Set& SetFor(bool wildBase) { return wildBase ? wild_ : exact_; }

    void StartingWith(const Set& set, std::string_view prefix, std::vector<size_t>& matches) const {
        for (auto it = set.lower_bound(prefix);
             it != set.end() && set.key_comp().Key(*it).starts_with(prefix); ++it)
            matches.push_back(*it);
    }

    // Adds the entries of wild_ whose key begins `text` (or equals it, with `withEqual`). The
    // walk goes down from `text`; a key that does not begin `text` sends it straight below the
    // part the two have in common, so each step either finds a match or shortens that part.
    void Beginnings(std::string_view text, bool withEqual, std::vector<size_t>& matches) const {
        auto it = wild_.upper_bound(text);
        while (it != wild_.begin()) {
            --it;
            const std::string_view key = wild_.key_comp().Key(*it);
            if (text.starts_with(key)) {
                if (withEqual || key.size() < text.size())
                    matches.push_back(*it);
                continue;
            }
            it = wild_.upper_bound(text.substr(0, CommonLength(key, text)));
        }
    }

    Set exact_; // entries whose base has no '*'
    Set wild_;  // entries whose base has a '*', by the key before it
};

EntryNameIndex::EntryNameIndex() = default;
EntryNameIndex::~EntryNameIndex() = default;

void EntryNameIndex::Clear() {
    buckets_.clear();
    forms_.clear();
    indexed_.clear();
}

std::vector<std::string> EntryNameIndex::BucketKeys(const MatchForm& form) {
    const std::string& extension = form.extension.key;
    std::vector<std::string> keys;
    keys.push_back(BucketKey(form.extension.wild ? kWildExtension : kExactExtension, extension));
    for (size_t length = 0; length <= extension.size(); ++length)
        keys.push_back(BucketKey(kExtensionPrefix, std::string_view(extension).substr(0, length)));
    return keys;
}

void EntryNameIndex::Insert(size_t entry, std::string_view name) {
    if (forms_.size() <= entry) {
        forms_.resize(entry + 1);
        indexed_.resize(entry + 1);
    }
    forms_[entry] = MatchFormOf(name);
    indexed_[entry] = true;
    for (const std::string& key : BucketKeys(forms_[entry])) {
        auto& bucket = buckets_[key];
        if (!bucket)
            bucket = std::make_unique<Bucket>(forms_);
        bucket->Insert(entry, forms_[entry].base.wild);
    }
}

void EntryNameIndex::Erase(size_t entry) {
    if (entry >= indexed_.size() || !indexed_[entry])
        return;
    for (const std::string& key : BucketKeys(forms_[entry])) {
        const auto found = buckets_.find(key);
        if (found == buckets_.end())
            continue;
        found->second->Erase(entry, forms_[entry].base.wild);
        if (found->second->Empty())
            buckets_.erase(found);
    }
    indexed_[entry] = false;
    forms_[entry] = {};
}

void EntryNameIndex::Collect(const std::string& bucketKey, const MatchPartForm& base,
                             std::vector<size_t>& matches) const {
    const auto found = buckets_.find(bucketKey);
    if (found != buckets_.end())
        found->second->Collect(base, matches);
}

std::vector<size_t> EntryNameIndex::Matches(std::string_view pattern) const {
    const MatchForm form = MatchFormOf(pattern);
    const std::string_view extension = form.extension.key;
    std::vector<size_t> matches;
    if (form.extension.wild) {
        // Extensions that begin with the pattern's key, and '*' extensions whose key is shorter
        // and begins it.
        Collect(BucketKey(kExtensionPrefix, extension), form.base, matches);
        for (size_t length = 0; length < extension.size(); ++length)
            Collect(BucketKey(kWildExtension, extension.substr(0, length)), form.base, matches);
    } else {
        // The same extension, and '*' extensions whose key begins it.
        Collect(BucketKey(kExactExtension, extension), form.base, matches);
        for (size_t length = 0; length <= extension.size(); ++length)
            Collect(BucketKey(kWildExtension, extension.substr(0, length)), form.base, matches);
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

} // namespace brixo
