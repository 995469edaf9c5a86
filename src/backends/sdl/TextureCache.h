#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace backends {

// Textures made from pictures and text, kept by key within a byte budget: the least
// recently drawn go first. A key whose texture could not be made is kept as empty, so a bad
// picture is not retried (and reported) every frame.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null: making it failed
        int width = 0;
        int height = 0;
        int baseline = 0;  // text: the baseline's distance from the top, in pixels
        int pixelSize = 0; // text: the font's size it was drawn at
    };

    explicit TextureCache(size_t byteBudget) : budget_(byteBudget) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry, marked as just used; null when absent.
    const Entry* Find(const std::string& key);
    // Takes the texture (which may be null) and makes room for it.
    const Entry& Insert(const std::string& key, Entry entry);
    void Clear();

    size_t Bytes() const { return bytes_; }
    size_t Count() const { return map_.size(); }

private:
    struct Node {
        std::string key;
        Entry entry;
        size_t bytes;
    };
    void EvictFor(size_t bytes);

    size_t budget_;
    size_t bytes_ = 0;
    std::list<Node> order_; // most recently used first
    std::unordered_map<std::string, std::list<Node>::iterator> map_;
};

} // namespace backends
