#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// Whether a domain template may be used: one without "*", or "*." followed by at least one
// character other than "*" (a wildcard stands only for subdomains). Logs the refusal at Error.
[[nodiscard]] bool check_domain_template(std::string_view name);

// Domain templates over their labels, from the top-level domain down, each ending at a node
// that holds the template's record; a "*" label is a wildcard for one or more labels below the
// rest of the template. Labels compare byte for byte. Not synchronised: the owner locks.
template <typename Record>
class DomainTemplateTree {
public:
    // The record of the template, created at its first insertion; an empty reference for a
    // template check_domain_template refuses. Labels are split at every "." (empty ones count).
    std::shared_ptr<Record> insert(std::string_view name) {
        if (!check_domain_template(name)) {
            return {};
        }
        std::vector<std::string_view> labels;
        for (std::size_t begin = 0;;) {
            const std::size_t dot = name.find('.', begin);
            labels.push_back(name.substr(begin, dot == std::string_view::npos ? dot : dot - begin));
            if (dot == std::string_view::npos) {
                break;
            }
            begin = dot + 1;
        }
        Node* node = &root;
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            std::unique_ptr<Node>& child = node->children[std::string(*label)];
            if (!child) {
                child = std::make_unique<Node>();
            }
            node = child.get();
        }
        if (!node->record) {
            node->record = std::make_shared<Record>();
        }
        return node->record;
    }

    // The records whose templates match the name (labels in written order): an exact match
    // before a wildcard, deeper matches before shallower wildcards.
    [[nodiscard]] std::vector<std::shared_ptr<Record>> find(std::span<const std::string> labels) const {
        std::vector<std::shared_ptr<Record>> found;
        collect(root, labels, found);
        return found;
    }

private:
    struct Node {
        std::unordered_map<std::string, std::unique_ptr<Node>> children;
        std::shared_ptr<Record> record;
    };

    static void collect(const Node& node, std::span<const std::string> labels,
                        std::vector<std::shared_ptr<Record>>& found) {
        if (labels.empty()) {
            if (node.record) {
                found.push_back(node.record);
            }
            return;
        }
        if (const auto exact = node.children.find(labels.back()); exact != node.children.end()) {
            collect(*exact->second, labels.first(labels.size() - 1), found);
        }
        if (const auto wildcard = node.children.find("*");
            wildcard != node.children.end() && wildcard->second->record) {
            found.push_back(wildcard->second->record);
        }
    }

    Node root;
};

} // namespace quorvel
