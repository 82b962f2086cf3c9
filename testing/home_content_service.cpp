#include "testing/home_content_service.h"

#include <array>
#include <utility>

namespace testing_support {

namespace {

struct Post {
    std::string_view title;
    std::string_view excerpt;
    std::string_view link;
    // The picture's ground, from one colour to the other, and its mark.
    std::string_view from;
    std::string_view to;
    std::string_view mark;
};

// The texts hold nothing JSON would have to escape.
constexpr std::array<Post, HomeContentService::post_count> posts{{
    {"Stand-in season: new relays on loopback", "Four bridges and a final server, all on this machine.",
     "/blog/stand-in-season", "#1B3A6B", "#4083FF",
     R"svg(<circle cx="360" cy="130" r="80" fill="#FFFFFF" fill-opacity="0.18"/>)svg"
     R"svg(<rect x="60" y="170" width="220" height="26" rx="13" fill="#FFFFFF" fill-opacity="0.85"/>)svg"},
    {"How a route is picked", "", "/blog/route-picking", "#0C211D", "#22EBA3",
     R"svg(<path d="M40 240 C 140 80, 300 260, 460 60" stroke="#FFFFFF" stroke-width="10" fill="none"/>)svg"
     R"svg(<circle cx="40" cy="240" r="16" fill="#FFFFFF"/><circle cx="460" cy="60" r="16" fill="#FFFFFF"/>)svg"},
    {"The community cup", "Sign up your team before the weekend.", "/blog/community-cup", "#22180F",
     "#EB8322",
     R"svg(<path d="M190 60 h120 v50 a60 60 0 0 1 -120 0 z" fill="#FFFFFF" fill-opacity="0.9"/>)svg"
     R"svg(<rect x="200" y="210" width="100" height="18" rx="4" fill="#FFFFFF" fill-opacity="0.9"/>)svg"},
    {"Lower ping in five steps", "A checklist for the evening before a match.", "/blog/five-steps", "#2A1240",
     "#A259FF",
     R"svg(<rect x="80" y="70" width="60" height="150" rx="8" fill="#FFFFFF" fill-opacity="0.3"/>)svg"
     R"svg(<rect x="180" y="110" width="60" height="110" rx="8" fill="#FFFFFF" fill-opacity="0.5"/>)svg"
     R"svg(<rect x="280" y="150" width="60" height="70" rx="8" fill="#FFFFFF" fill-opacity="0.9"/>)svg"},
}};

std::string picture_name(int post) {
    return std::to_string(post) + ".svg";
}

// The text as a JSON string literal.
std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string HomeContentService::news_json(std::string_view origin) {
    std::string json = "[";
    for (int index = 0; index < post_count; ++index) {
        const Post& post = posts[static_cast<std::size_t>(index)];
        if (index > 0) {
            json += ",";
        }
        json.append(R"({"title":")").append(post.title).append(R"(","excerpt":")").append(post.excerpt);
        json.append(R"(","linkTo":")").append(post.link).append(R"(","imageUrl":")").append(origin);
        json.append(pictures_path).append(picture_name(index + 1)).append("\"}");
    }
    return json + "]";
}

std::string HomeContentService::news_remote_config_pair(std::string_view origin) {
    return "{\"key\":" + json_string(news_key) + ",\"value\":" + json_string(news_json(origin)) + "}";
}

std::string HomeContentService::picture(int post) {
    const Post& drawn = posts.at(static_cast<std::size_t>(post - 1));
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="288" viewBox="0 0 500 288">)svg";
    svg.append(
           R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color=")svg")
        .append(drawn.from)
        .append(R"svg("/><stop offset="1" stop-color=")svg")
        .append(drawn.to)
        .append(R"svg("/></linearGradient></defs><rect width="500" height="288" fill="url(#g)"/>)svg")
        .append(drawn.mark)
        .append("</svg>");
    return svg;
}

void HomeContentService::install(WebApiServer& server) {
    Reply stats = Reply::text(std::string(stats_body));
    stats.fields.emplace_back("Content-Type", "application/json");
    server.set_reply(std::string(stats_path), std::move(stats));
    for (int post = 1; post <= post_count; ++post) {
        Reply reply = Reply::text(picture(post));
        reply.fields.emplace_back("Content-Type", "image/svg+xml");
        server.set_reply(std::string(pictures_path) + picture_name(post), std::move(reply));
    }
}

} // namespace testing_support
