// The frame of every Schwab function: it turns a FunctionFailure into the
// failure's answer and log line, and any other fault into one plain 500
// whose log line names no detail (an error's text could quote what it
// failed on).
import { FunctionFailure, failure, logFailure, type Failure } from "./answers.ts";

const unexpected: Failure = {
  status: 500,
  error: "internal",
  message: "Corvak's server failed while connecting Schwab. Please try again.",
  retryable: true,
};

export async function answer(functionName: string, work: () => Promise<Response>): Promise<Response> {
  try {
    return await work();
  } catch (error) {
    if (error instanceof FunctionFailure) {
      logFailure(functionName, error.failed, error.detail);
      return failure(error.failed);
    }
    logFailure(functionName, unexpected, error instanceof Error ? error.name : "a fault");
    return failure(unexpected);
  }
}
