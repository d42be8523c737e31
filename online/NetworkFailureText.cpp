/*
 * Picks a fixed sentence for failures on the way to or from the server, and otherwise passes on
 * the message's own error text.
 */
#include "online/NetworkFailureText.h"

std::string NetworkFailureText(const NetworkMsg& msg) {
    switch (msg.failure) {
        case NetworkFailure::TimedOut: return "The server did not answer in time.";
        case NetworkFailure::NoConnection: return "The server cannot be reached. Check the connection.";
        case NetworkFailure::HttpError: return "The server could not handle the request.";
        case NetworkFailure::Unreadable: return "The server's reply could not be read.";
        // Refused leaves the switch so that the server's words are shown unchanged.
        case NetworkFailure::Refused:
        case NetworkFailure::None: break;
    }
    return msg.error;
}
